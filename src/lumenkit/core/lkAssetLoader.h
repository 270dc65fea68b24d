#pragma once

#include "lumenkit/core/lkURLLoader.h"
#include "lumenkit/lkObject.h"

namespace lumenkit {

namespace msg {
/// The load id, the document.
inline constexpr Message<std::string_view, const Xml&> xmlLoaded{"xmlLoaded"};
/// The load id, and why its document could not be fetched or parsed.
inline constexpr Message<std::string_view, std::string_view> xmlLoadFailed{"xmlLoadFailed"};
inline constexpr Message<> assetsLoaded{"assetsLoaded"};
} // namespace msg

/// Loads documents, texts and bytes from the app folder or the web, and reports when all pending loads have ended,
/// well or badly. Reached as `lk::load()`. A load's id is its address unless given.
class lkAssetLoader final : public lkObject, public ISingleton {
public:
    static void declare(Type<lkAssetLoader>& type);

    /// The document goes to the callback, then to everyone as `xmlLoaded`.
    void xml(std::string_view url, std::string_view id = {}, XmlCallback callback = {});
    void url(std::string_view url, std::string_view id = {}, TextCallback callback = {}, bool binary = false);
    /// Reads a module from the app folder, as data: nothing loaded is ever run. Null for any other address.
    lkURLLoader* loadModule(std::string_view url);

    /// Shouts the message and calls the function once nothing is pending, which may be at once.
    void reportOnComplete(const Message<>& message = msg::assetsLoaded, std::function<void()> then = {});

    /// Gives every address a query that no cache has seen.
    bool cacheBust = true;

private:
    struct Report {
        Message<> message;
        std::function<void()> then;
    };

    void onPreCreate() override;
    /// Counts a load as pending, and answers the address to ask for.
    std::string begin(std::string_view url);
    void onXMLLoad(std::string_view id, const Xml& document);
    void onXMLLoadError(std::string_view id, const host::Response& response);
    void onLoadEnd();
    void testReports();

    std::vector<Report> _reports;
    int _pending = 0;
};

} // namespace lumenkit
