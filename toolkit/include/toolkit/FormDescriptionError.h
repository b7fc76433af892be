#pragma once

#include <stdexcept>
#include <string>

namespace toolkit {

// A form description that cannot be used, with the line (counted from 1) where the problem is.
class FormDescriptionError : public std::runtime_error {
  public:
    FormDescriptionError(int line, const std::string& problem);

    int Line() const { return line_; }
    const std::string& Problem() const { return problem_; }

  private:
    int line_;
    std::string problem_;
};

}  // namespace toolkit
