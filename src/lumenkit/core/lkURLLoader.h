#pragma once

#include "host/runtime/Loader.h"
#include "host/runtime/Xml.h"
#include "lumenkit/core/lkCreation.h"

namespace lumenkit {

using host::Xml;

/// What a load hands its result to: a function, or `{*this, &C::method}`, which is skipped once its object is gone.
template <class Result>
struct LoadCallback : std::function<void(const Result&)> {
    using std::function<void(const Result&)>::function;

    template <class Owner>
    LoadCallback(Owner& owner, void (Owner::*method)(const Result&))
        : LoadCallback([owner = Link<Owner>(owner), method](const Result& result) {
              if (owner) ((*owner).*method)(result);
          }) {}
};

/// Gets nothing after an I/O error.
using TextCallback = LoadCallback<std::optional<std::string>>;
/// Gets an empty document after an I/O error.
using XmlCallback = LoadCallback<Xml>;

// A loader tells its creator exactly one of these, with the load id first.
namespace hook {
inline constexpr Hook<std::string_view, std::string_view> onURLLoad{"onURLLoad"};
inline constexpr Hook<std::string_view, const host::Response&> onURLLoadError{"onURLLoadError"};
inline constexpr Hook<std::string_view, const Xml&> onXMLLoad{"onXMLLoad"};
inline constexpr Hook<std::string_view, const host::Response&> onXMLLoadError{"onXMLLoadError"};
} // namespace hook

/// Carries out one request for text or bytes, then releases itself. Its name is the load id.
class lkURLLoader : public lkCreation {
public:
    lkURLLoader& load(std::string url, std::string_view id, TextCallback callback = {}, bool binary = false);

protected:
    virtual void onComplete(const std::string& id, const host::Response& response);
    virtual void onError(const std::string& id, const host::Response& response);

private:
    void answer(const std::string& address, host::Response response);
    void cancelPending() override { _request.disconnect(); }

    host::Connection _request;
    TextCallback _callback;
    bool _binary = false;
};

class lkXMLLoader final : public lkURLLoader {
public:
    lkXMLLoader& load(std::string url, std::string_view id, XmlCallback callback = {});

private:
    void onComplete(const std::string& id, const host::Response& response) override;
    void onError(const std::string& id, const host::Response& response) override;

    XmlCallback _xmlCallback;
};

} // namespace lumenkit
