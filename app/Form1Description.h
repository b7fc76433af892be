#pragma once

// The game window's form description, compiled in from Form1.form.
extern const char* const Form1Description;
