/*
 * Builds the exception's message from a line number and a problem, keeping both separately too.
 */
#include "toolkit/FormDescriptionError.h"

namespace toolkit {

FormDescriptionError::FormDescriptionError(int line, const std::string& problem)
    : std::runtime_error("form description, line " + std::to_string(line) + ": " + problem),
      line_(line),
      problem_(problem) {}

}  // namespace toolkit
