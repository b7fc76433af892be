/*
 * Initializes the application, creates its one form and returns the result of Run.
 */
#include "TForm1.h"
#include "toolkit/TApplication.h"

int main(int argc, char** argv) {
    toolkit::TApplication Application(argc, argv);
    Application.Initialize();
    TForm1* Form1 = nullptr;
    Application.CreateForm(Form1);
    return Application.Run();
}
