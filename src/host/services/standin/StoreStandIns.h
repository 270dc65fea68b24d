/*
 * Declares the advertisements, the rating dialog and the recommend button that are drawn on the
 * host's own stage. The first two keep their open dialog in a `_dialog` pointer, which is null
 * while nothing is shown and so also guards against opening a second one. All three hold on to the
 * host by reference, which must outlive them.
 */
#pragma once

#include <array>
#include <map>
#include <string_view>

#include "host/services/DeviceServices.h"
#include "host/services/standin/Dialog.h"
#include "host/services/standin/ServiceLink.h"

// What an app store and an ad network would draw.

namespace host {

class InterstitialsStandIn final : public Interstitials {
public:
    InterstitialsStandIn(Host& host, Errands& errands);

    /// The house advertisement is for any app.
    void init(const std::string& /*appId*/, const std::string& /*appSignature*/) override {}
    bool isCached(const std::string& place) const override;
    void cache(const std::string& place) override;
    void show(const std::string& place) override;

private:
    // One advertisement on its way to the screen. It first has only `loading`, then `copy`, and is
    // ready once `picture` is set.
    struct Ad {
        Value copy;
        std::shared_ptr<const Bitmap> picture;
        // Holds whichever step is under way: the call to the service, the download or the
        // decoding.
        Connection loading;
    };

    void loadPicture(const std::string& place);
    void settle(const std::string& place, std::shared_ptr<const Bitmap> picture);

    Host& _host;
    Errands& _errands;
    ServiceLink _link;
    // By place. Entries leave when loading fails or when the advertisement is shown.
    std::map<std::string, Ad> _ads;
    std::unique_ptr<Dialog> _dialog;
};

class RatingStandIn final : public RatingDialog {
public:
    RatingStandIn(Host& host, Errands& errands) : _host(host), _errands(errands) {}

    bool supported() const override { return true; }
    std::string version() const override { return "stand-in"; }
    std::string state() const override;
    void setAutoPrompt(bool on) override { _autoPrompt = on; }
    // The id ends up in the store page's query; the platform makes no difference here.
    void setApplicationId(const std::string& id, const std::string& /*platform*/) override { _applicationId = id; }
    void countLaunch() override;

    void setTitle(const std::string& title) override { _title = title; }
    void setMessage(const std::string& message) override { _message = message; }
    void setLabels(const std::string& rate, const std::string& decline, const std::string& later) override;
    void show() override;
    // Takes the dialog down without an event, unlike `close`.
    void dispose() override { _dialog.reset(); }

private:
    // Read from the store each time, so there is no second count to keep in step.
    int launches() const;
    void close(Event outcome);

    Host& _host;
    Errands& _errands;
    bool _autoPrompt = false;
    std::string _applicationId;
    std::string _title = "Rate this app";
    std::string _message = "If you enjoy it, would you take a moment to rate it?";
    std::string _rate = "Rate it";
    std::string _decline = "No, thanks";
    std::string _later = "Later";
    std::unique_ptr<Dialog> _dialog;
};

class PlusOneStandIn final : public PlusOneButton {
public:
    explicit PlusOneStandIn(Host& host);
    ~PlusOneStandIn() override;

    void init(const std::string& storePageUrl) override;
    void moveTo(Point position) override;

    /// The badge's and the caption's, in that order.
    static const std::array<TextStyle, 2> labelStyles;
    // Holds the characters of both labels that the constructor draws. Change them together, or the
    // fonts are warmed for the wrong text.
    static constexpr std::string_view labelTexts = "+1 Recommend";

private:
    // Shared with the stage, which shows it.
    std::shared_ptr<Sprite> _button = std::make_shared<Sprite>();
    std::string _url;
    Connection _press;
    Connection _click;
};

} // namespace host
