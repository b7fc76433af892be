/*
 * Sets up a form from its textual description and connects it to a backend. Load() parses the
 * text, applies the properties in the order written through a table of setters, runs OnCreate and
 * then fits the size. A wrong class, an unknown name or a value of the wrong kind raises a
 * FormDescriptionError. Caption, colour and client size are stored here and passed on to the
 * backend, while keys and closing come back through callbacks given to it at construction.
 */
#include "toolkit/TForm.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>

#include "FormBackend.h"
#include "toolkit/FormDescriptionError.h"
#include "toolkit/FormDescriptionReader.h"
#include "toolkit/TApplication.h"

namespace toolkit {

namespace {

using Property = FormDescription::Property;
using Kind = FormPropertyValue::Kind;

// Being noreturn, it can stand as the last statement of the functions below that return a value.
[[noreturn]] void Refuse(const Property& property, const std::string& problem) {
    throw FormDescriptionError(property.line, "property '" + property.name + "': " + problem);
}

int IntegerOf(const Property& property) {
    if (property.value.kind != Kind::Integer) Refuse(property, "expected an integer");
    // The cast loses nothing, because the reader refuses numbers outside the range of int.
    return static_cast<int>(property.value.integer);
}

int PositiveIntegerOf(const Property& property) {
    const int value = IntegerOf(property);
    if (value <= 0) Refuse(property, "expected a positive integer");
    return value;
}

// Returns a reference into the property, so the result is valid only as long as the property is.
const std::string& IdentifierOf(const Property& property) {
    if (property.value.kind != Kind::Identifier) Refuse(property, "expected an identifier");
    return property.value.text;
}

// The spelling must match exactly; true in lower case is refused.
bool BooleanOf(const Property& property) {
    const std::string& name = IdentifierOf(property);
    if (name == "True") return true;
    if (name == "False") return false;
    Refuse(property, "expected True or False");
}

const std::string& StringOf(const Property& property) {
    if (property.value.kind != Kind::String) Refuse(property, "expected a string");
    return property.value.text;
}

// Accepts just the names in this table. A value that is no identifier is refused by IdentifierOf()
// before the lookup.
TColor ColorOf(const Property& property) {
    static const std::map<std::string, TColor> colors = {
        {"clBtnFace", TColor::clBtnFace},
        {"clWindow", TColor::clWindow},
        {"clWindowText", TColor::clWindowText},
    };
    const auto found = colors.find(IdentifierOf(property));
    if (found == colors.end()) Refuse(property, "unknown colour '" + property.value.text + "'");
    return found->second;
}

// Repeated elements collapse into one, and an empty set gives no style at all.
std::set<TFontStyle> FontStyleOf(const Property& property) {
    static const std::map<std::string, TFontStyle> styles = {
        {"fsBold", TFontStyle::fsBold},
        {"fsItalic", TFontStyle::fsItalic},
        {"fsUnderline", TFontStyle::fsUnderline},
        {"fsStrikeOut", TFontStyle::fsStrikeOut},
    };
    if (property.value.kind != Kind::Set) Refuse(property, "expected a set such as [fsBold]");
    std::set<TFontStyle> style;
    for (const std::string& element : property.value.elements) {
        const auto found = styles.find(element);
        if (found == styles.end()) Refuse(property, "unknown font style '" + element + "'");
        style.insert(found->second);
    }
    return style;
}

// Finds the method by its exact name, then requires its stored handler to have the type the event
// needs. A method of another handler type is found but still refused, with a message of its own.
template <class Handler>
Handler MethodOf(const Property& property, const PublishedMethods& methods) {
    const std::string& name = IdentifierOf(property);
    const auto found =
        std::find_if(methods.begin(), methods.end(),
                     [&](const PublishedMethod& method) { return method.name == name; });
    if (found == methods.end()) Refuse(property, "unknown method '" + name + "'");
    if (const auto* handler = std::get_if<Handler>(&found->handler)) return *handler;
    Refuse(property, "method '" + name + "' does not fit this event");
}

}  // namespace

// The description is stored here and not read until Load(). Both callbacks capture this, so they
// are usable only while the form exists.
TForm::TForm(TComponent* Owner, std::string_view description)
    : TWinControl(Owner),
      backend_(
          FormBackend::Create({[this](char32_t& key) { KeyPress(key); }, [this] { Closed(); }})),
      description_(description) {
    // Gives the new backend the form's present font, so that the two agree before any font
    // property is applied.
    Backend().SetFont(Font());
}

TForm::~TForm() {
    // Has to run here, while backend_ still exists; the base destructor would come too late for
    // that.
    DestroyComponents();
    // Lets the application forget this form if it was the main one. An owner of another type, or
    // none, needs no notice.
    if (auto* application = dynamic_cast<TApplication*>(Owner())) {
        application->FormDestroyed(*this);
    }
}

WidgetBackend& TForm::Backend() const { return *backend_; }

// OnCreate runs after the properties, so it sees their values and may change them. The last step
// makes up for control changes that ControlsChanged() ignored while the form was hidden. An error
// leaves the properties applied so far in place; TApplication::Adopt() then deletes the form.
void TForm::Load() {
    Apply(FormDescriptionReader::Read(description_));
    if (OnCreate) OnCreate(this);
    ApplyAutoSize();
}

void TForm::Apply(const FormDescription& description) {
    // Checked before anything is changed, so a description of another class leaves the form as it
    // was.
    if (description.className != ClassName()) {
        throw FormDescriptionError(
            1, "the object is of class " + description.className + ", expected " + ClassName());
    }
    SetName(description.objectName);
    const PublishedMethods methods = Published();
    for (const Property& property : description.properties) ApplyProperty(property, methods);
}

// The table is built once and shared by all forms, which is why each setter receives the form as
// an argument instead of capturing it. Dotted names such as Font.Name are ordinary keys here.
void TForm::ApplyProperty(const Property& property, const PublishedMethods& methods) {
    using Setter = std::function<void(TForm&, const Property&, const PublishedMethods&)>;
    static const std::map<std::string, Setter> setters = {
        {"Left", [](TForm& f, const Property& p, auto&) { f.SetLeft(IntegerOf(p)); }},
        {"Top", [](TForm& f, const Property& p, auto&) { f.SetTop(IntegerOf(p)); }},
        {"Width", [](TForm& f, const Property& p, auto&) { f.SetWidth(IntegerOf(p)); }},
        {"Height", [](TForm& f, const Property& p, auto&) { f.SetHeight(IntegerOf(p)); }},
        {"AutoSize", [](TForm& f, const Property& p, auto&) { f.SetAutoSize(BooleanOf(p)); }},
        {"Caption", [](TForm& f, const Property& p, auto&) { f.SetCaption(StringOf(p)); }},
        {"Color", [](TForm& f, const Property& p, auto&) { f.SetColor(ColorOf(p)); }},
        {"Font.Charset",
         [](TForm&, const Property& p, auto&) {
             // The value is checked but not stored.
             if (IdentifierOf(p) != "DEFAULT_CHARSET") Refuse(p, "expected DEFAULT_CHARSET");
         }},
        {"Font.Color",
         [](TForm& f, const Property& p, auto&) {
             // Copies the font, changes one attribute and sets it again, so the attributes set by
             // other lines survive. The other Font entries work the same way, which makes their
             // order irrelevant.
             TFont font = f.Font();
             font.SetColor(ColorOf(p));
             f.SetFont(font);
         }},
        {"Font.Height",
         [](TForm& f, const Property& p, auto&) {
             TFont font = f.Font();
             // The sign matters: TFont::Size() negates the height, so a negative height stands for
             // a positive point size.
             font.SetHeight(IntegerOf(p));
             f.SetFont(font);
         }},
        {"Font.Name",
         [](TForm& f, const Property& p, auto&) {
             TFont font = f.Font();
             font.SetName(StringOf(p));
             f.SetFont(font);
         }},
        {"Font.Style",
         [](TForm& f, const Property& p, auto&) {
             TFont font = f.Font();
             // Replaces the whole style, so [] turns off styles set before.
             font.SetStyle(FontStyleOf(p));
             f.SetFont(font);
         }},
        {"OldCreateOrder",
         [](TForm& f, const Property& p, auto&) {
             // OnCreate can only run once the derived form is complete, which is the new order.
             if (BooleanOf(p)) Refuse(p, "only False is supported");
             f.oldCreateOrder_ = false;
         }},
        {"OnCreate",
         [](TForm& f, const Property& p, auto& m) { f.OnCreate = MethodOf<TNotifyEvent>(p, m); }},
        {"OnClose",
         [](TForm& f, const Property& p, auto& m) { f.OnClose = MethodOf<TNotifyEvent>(p, m); }},
        {"OnKeyPress", [](TForm& f, const Property& p,
                          auto& m) { f.OnKeyPress = MethodOf<TKeyPressEvent>(p, m); }},
        {"PixelsPerInch",
         [](TForm& f, const Property& p, auto&) { f.pixelsPerInch_ = PositiveIntegerOf(p); }},
        {"TextHeight",
         [](TForm& f, const Property& p, auto&) { f.textHeight_ = PositiveIntegerOf(p); }},
    };
    const auto found = setters.find(property.name);
    if (found == setters.end()) {
        throw FormDescriptionError(property.line, "unknown property '" + property.name + "'");
    }
    found->second(*this, property, methods);
}

void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
    backend_->SetCaption(caption);
}

void TForm::SetColor(TColor color) {
    color_ = color;
    backend_->SetColor(color);
}

// Switching it on fits the form at once, even while it is hidden; switching it off leaves the size
// alone.
void TForm::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    ApplyAutoSize();
}

// Negative sizes become 0, and the backend receives the corrected values.
void TForm::SetClientSize(int width, int height) {
    clientWidth_ = std::max(0, width);
    clientHeight_ = std::max(0, height);
    backend_->SetClientSize(clientWidth_, clientHeight_, autoSize_);
}

// While the form is hidden its controls are still being placed one by one; fitting the area to
// each of them in turn would shift them apart, so that waits until Load() ends or Show().
void TForm::ControlsChanged() {
    if (Visible()) ApplyAutoSize();
}

// Moves the controls together so that they start at the client area's top-left corner, and
// fits the client area to them.
void TForm::ApplyAutoSize() {
    // The flag stops recursion, as moving a control may lead back here through ControlsChanged().
    // Without controls the extremes below would keep their starting values and give no usable
    // size.
    if (!autoSize_ || applyingAutoSize_ || ControlCount() == 0) return;
    applyingAutoSize_ = true;
    // Starting at the opposite extremes lets the first control replace all four values.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int i = 0; i < ControlCount(); ++i) {
        const TWinControl& control = *Controls(i);
        left = std::min(left, control.Left());
        top = std::min(top, control.Top());
        right = std::max(right, control.Left() + control.Width());
        bottom = std::max(bottom, control.Top() + control.Height());
    }
    // Example: controls at (10, 20) sized 100 x 30 and at (10, 60) sized 80 x 25 give left 10, top
    // 20, right 110 and bottom 85. They move to (0, 0) and (0, 40), and the client area becomes
    // 100 x 65.
    for (int i = 0; i < ControlCount(); ++i) {
        TWinControl& control = *Controls(i);
        if (left != 0 || top != 0) {
            control.SetBounds(control.Left() - left, control.Top() - top, control.Width(),
                              control.Height());
        }
    }
    // right and bottom date from before the move, as do left and top, so the differences are still
    // the correct size.
    SetClientSize(right - left, bottom - top);
    applyingAutoSize_ = false;
}

bool TForm::Visible() const { return backend_->Visible(); }

// Fits the size first, so the form is already in its final layout when it appears.
void TForm::Show() {
    ApplyAutoSize();
    backend_->Show();
}

// Only passes the request on; OnClose runs when the backend calls Closed().
void TForm::Close() { backend_->Close(); }

// The key is passed by reference, so a change made by the handler reaches the backend's caller.
void TForm::KeyPress(char32_t& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

// OnClose runs before the application is told to stop. The handler must not delete the form,
// because its owner is read right afterwards. Closing a form other than the main one does not end
// the application.
void TForm::Closed() {
    if (OnClose) OnClose(this);
    if (auto* application = dynamic_cast<TApplication*>(Owner())) {
        if (application->MainForm() == this) application->Terminate();
    }
}

}  // namespace toolkit
