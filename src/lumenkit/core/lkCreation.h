#pragma once

#include "lumenkit/core/Type.h"
#include "lumenkit/core/lkCreator.h"

namespace lumenkit {

/// What has one creator, which the factory sets and the release clears.
class ICreation {
public:
    virtual lkCreator* creator() const = 0;
    virtual void release() = 0;

protected:
    ~ICreation() = default;

    virtual void _create() = 0;
    virtual void _release() = 0;
};

/// An object with one creator, and a life from `onCreate` to `onRelease`. Constructors only give fields their first
/// values: the framework is not at an object's disposal before its creation hooks.
class lkCreation : public lkCreator, public ICreation {
public:
    static void declare(Type<lkCreation>& type);

    /// Null once released.
    lkCreator* creator() const final { return _creator; }
    /// The creator if it is a `T`, else null.
    template <class T>
    T* creatorAs() const {
        return dynamic_cast<T*>(_creator);
    }

    template <class... Args, class... Given>
    Value tellCreator(const Hook<Args...>& hook, Given&&... given) {
        return _creator ? _creator->tell(hook, std::forward<Given>(given)...) : Value();
    }

    /// Ends the object's life, once. It stays safe to call until the end of the frame, so a method may go on after
    /// releasing its own object, but its links to what it created are empty.
    void release() final;
    bool released() const { return _released; }
    Life life() const { return _life; }

protected:
    virtual void onPreCreate() {}
    virtual void onCreate() {}
    /// The object is still whole.
    virtual void onPreRelease() {}
    /// The object has lost its creator, its creations, its tags, its globals and its name.
    virtual void onRelease() {}

    /// The creation steps, for framework classes to extend.
    void _create() override;
    void _release() override;
    void _cleanup() override;

    /// The fields that a pooled class promises to put back in `onRelease`; the recycle test compares them.
    virtual Record recycledFields() const { return {}; }
    /// Ends what the host would otherwise go on calling on this object.
    virtual void cancelPending() {}
    /// For an object that no creator holds, such as the null object: links reach it until it is destroyed.
    void beginLife() { _life = Life::begin(); }
    void endLife() { _life.end(); }

private:
    friend class lkFactory;

    void setCreator(lkCreator* creator);
    void dropLeftovers();
    void abandon();

    lkCreator* _creator = nullptr;
    Life _life;
    bool _released = true;
};

} // namespace lumenkit
