#pragma once

namespace toolkit {

// The common base of everything that can be an event's sender. It is polymorphic so that a
// sender can be tested for its real type.
class TObject {
  public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

}  // namespace toolkit
