#pragma once

#include <any>
#include <string>
#include <vector>

#include "lumenkit/core/Log.h"
#include "lumenkit/core/TypeInfo.h"

namespace lumenkit {

/// What the factory and the census know a class by.
class IElement {
public:
    virtual const std::string& classID() const = 0;

protected:
    ~IElement() = default;
};

/// The root of the object model: identity, calls by name, tags, published globals, logging and reports.
class lkElement : public IElement {
public:
    static constexpr double PHI = 1.61803398875;
    static constexpr double PI = 3.141592653589793;

    lkElement();
    lkElement(const lkElement&) = delete;
    lkElement& operator=(const lkElement&) = delete;
    virtual ~lkElement();

    const std::string& name() const { return _name; }
    void setName(std::string_view name) { _name = name; }
    /// Assigned on first use, and anew in each life of a pooled object.
    int uid() const;
    const std::string& className() const { return typeInfo().className; }
    const std::string& classID() const final { return typeInfo().classID; }
    TypeInfo& typeInfo() const { return _type ? *_type : *(_type = &TypeInfo::of(*this)); }
    virtual std::string toString() const;

    template <class T>
    bool is() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }

    /// Calls the method that the class declared for the hook, if any.
    template <class... Args, class... Given>
    requires(NamedCall<Args...>::template accepts<Given...>) Value tell(const Hook<Args...>& hook, Given&&... given) {
        return hook.pack([&](Arguments args) { return tellPacked(hook, args); }, std::forward<Given>(given)...);
    }

    /// Calls a method declared with `Type::method`; a name that the class lacks answers none.
    virtual Value applyMethod(std::string_view name, const List& values);
    template <class... Given>
    Value callMethod(std::string_view name, const Given&... given) {
        return applyMethod(name, List{Value(given)...});
    }

    void tag(std::string_view tag);
    void unTag(std::string_view tag);
    bool hasTag(std::string_view tag) const;
    void clearTags();
    /// The objects that carry the tag, in tagging order.
    static std::vector<lkElement*> tagList(std::string_view tag);
    /// Answers the results that are not none.
    static List callMethodOnTag(std::string_view tag, std::string_view name, const List& values = {});
    static void releaseTags(std::string_view tag) { callMethodOnTag(tag, "release"); }

    /// Publishes an object or a plain value in `lk::globals()` until this object is released.
    void makeGlobal(std::string_view name, lkCreation& object);
    void makeGlobal(std::string_view name, std::any value);
    /// Deletes the entry, whoever published it.
    static void makeGlobal(std::string_view name);
    void clearGlobals();

    // Each writes its arguments after the class tag, joined by blanks, and answers the line.
    std::string log(const auto&... words) const { return write({}, {words...}); }
    std::string logColor(std::uint32_t color, const auto&... words) const {
        return write({.color = color}, {words...});
    }
    std::string logWarning(const auto&... words) const { return write(warningStyle, {words...}); }
    std::string logError(const auto&... words) const { return write(errorStyle, {words...}); }
    /// Only in debug builds.
    std::string dlog(const auto&... words) const { return DEBUG() ? log(words...) : ""; }
    /// Only in verbose debug builds.
    std::string vlog(const auto&... words) const { return VERBOSE() ? log(words...) : ""; }
    std::string clog(bool verified, const auto&... words) const {
        return log(words..., verified ? "(verified)" : "(failed)");
    }

    static void profileStart(const std::string& name);
    void profileContinue(const std::string& name) const;
    void profileEnd(const std::string& name) const;

    /// Tells the analytics services; the values of the fields named by `indices` extend the id.
    static void reportEvent(std::string_view id, Record data = {}, std::initializer_list<std::string_view> indices = {},
                            std::string_view tag = {});
    static void reportError(std::string_view error, std::string_view message);

    static bool DEBUG();
    static bool VERBOSE();
    static bool STAGING();

protected:
    /// The teardown chain: an override does its own step, then calls its base's.
    virtual void _cleanup();

private:
    static constexpr LogStyle warningStyle{host::Severity::warning, 0xFFFF00};
    static constexpr LogStyle errorStyle{host::Severity::error, 0xFF0000};

    std::string write(const LogStyle& style, LogWords words) const;
    Value tellPacked(const MessageID& hook, Arguments args);

    std::string _name;
    std::vector<std::string> _tags;
    mutable TypeInfo* _type = nullptr;
    mutable int _uid = -1;
    bool _publishes = false;
};

} // namespace lumenkit
