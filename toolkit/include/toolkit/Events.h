#pragma once

#include <functional>

namespace toolkit {

class TObject;

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Key is the typed character; a handler that sets it to 0 discards it.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

template <class Object>
TNotifyEvent MakeEvent(Object* object, void (Object::*method)(TObject*)) {
    return [object, method](TObject* Sender) { (object->*method)(Sender); };
}

template <class Object>
TKeyPressEvent MakeEvent(Object* object, void (Object::*method)(TObject*, char32_t&)) {
    return [object, method](TObject* Sender, char32_t& Key) { (object->*method)(Sender, Key); };
}

}  // namespace toolkit
