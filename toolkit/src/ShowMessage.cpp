/*
 * Shows a text under the current application's title; without an application, Current() throws.
 */
#include "toolkit/ShowMessage.h"

#include "ApplicationBackend.h"
#include "toolkit/TApplication.h"

namespace toolkit {

void ShowMessage(const std::string& text) {
    TApplication& application = TApplication::Current();
    application.Backend().ShowMessage(text, application.Title());
}

}  // namespace toolkit
