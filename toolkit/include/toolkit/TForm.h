#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "toolkit/Events.h"
#include "toolkit/FormDescription.h"
#include "toolkit/PublishedMethod.h"
#include "toolkit/TColor.h"
#include "toolkit/TWinControl.h"

namespace toolkit {

class FormBackend;

// A top-level window built from its form description.
class TForm : public TWinControl {
  public:
    // The description is read by Load(), once the derived form is fully constructed.
    TForm(TComponent* Owner, std::string_view description);
    ~TForm() override;

    // Reads the description, applies its properties, binds its events and then runs OnCreate.
    // Throws FormDescriptionError, naming the line, for a description it cannot use.
    void Load();

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetClientSize(int width, int height);

    bool OldCreateOrder() const { return oldCreateOrder_; }
    int PixelsPerInch() const { return pixelsPerInch_; }
    int TextHeight() const { return textHeight_; }

    bool Visible() const;
    void Show();
    void Close();

    TNotifyEvent OnCreate;
    TNotifyEvent OnClose;
    TKeyPressEvent OnKeyPress;

    WidgetBackend& Backend() const override;

  protected:
    // The class name the description must give for this form.
    virtual const char* ClassName() const { return "TForm"; }

    // The methods the description may name, in their published order.
    virtual PublishedMethods Published() { return {}; }

    template <class Form>
    PublishedMethod Publish(const char* name, void (Form::*method)(TObject*)) {
        return {name, MakeEvent(static_cast<Form*>(this), method)};
    }
    template <class Form>
    PublishedMethod Publish(const char* name, void (Form::*method)(TObject*, char32_t&)) {
        return {name, MakeEvent(static_cast<Form*>(this), method)};
    }

    void ControlsChanged() override;

  private:
    void Apply(const FormDescription& description);
    void ApplyProperty(const FormDescription::Property& property, const PublishedMethods& methods);
    void ApplyAutoSize();
    void KeyPress(char32_t& key);
    void Closed();

    std::unique_ptr<FormBackend> backend_;
    std::string description_;
    std::string caption_;
    TColor color_ = TColor::clBtnFace;
    bool autoSize_ = false;
    bool oldCreateOrder_ = false;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool applyingAutoSize_ = false;
};

}  // namespace toolkit
