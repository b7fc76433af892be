#pragma once

#include <string>
#include <vector>

#include "toolkit/TForm.h"

// A form of the layer's own, built from a description the test gives, that records what its
// published methods are called with.
class TestForm : public toolkit::TForm {
  public:
    static constexpr const char* Plain = "object TestForm1: TTestForm\nend\n";

    explicit TestForm(toolkit::TComponent* Owner, const std::string& description = Plain)
        : TForm(Owner, description) {}

    void FormCreate(toolkit::TObject* Sender) { created.push_back(Sender); }
    void FormKeyPress(toolkit::TObject*, char32_t& Key) { keys.push_back(Key); }

    std::vector<toolkit::TObject*> created;
    std::vector<char32_t> keys;

  protected:
    const char* ClassName() const override { return "TTestForm"; }
    toolkit::PublishedMethods Published() override {
        return {Publish("FormCreate", &TestForm::FormCreate),
                Publish("FormKeyPress", &TestForm::FormKeyPress)};
    }
};
