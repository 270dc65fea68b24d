#pragma once

#include "lumenkit/core/lkApp.h"
#include "lumenkit/core/lkKeyDownAction.h"
#include "lumenkit/core/lkPointerAction.h"
#include "lumenkit/plugins/autoupdate/BuildsList.h"

namespace lumenkit {

/// Offers testers the newest staging build. Three tap codes from the settings install the newest build, the same even
/// if it is not newer, and the newest private build.
class lkAutoUpdate final : public lkObject, public IPlugin {
public:
    static void declare(Type<lkAutoUpdate>& type);
    /// Compares the first three numbers of two versions.
    static bool isV2Newer(std::string_view current, std::string_view candidate);

    /// With an empty address it does nothing.
    bool setup(std::string_view buildsUrl);
    void updateCheck();

private:
    void stopChecking() { _checking = false; }
    void installOffered();
    void autoUpdate();
    void forceAutoUpdate();
    void privateAutoUpdate();

    void loadList(std::string_view purpose);
    void onListLoaded(std::string_view purpose, const host::Xml& list);
    void offer();
    void install(std::string_view purpose);
    void toast(const std::string& text);

    Auto<lkTapCodeAction> _autoUpdate{"autoUpdate"};
    Auto<lkTapCodeAction> _forceAutoUpdate{"forceAutoUpdate"};
    Auto<lkTapCodeAction> _privateAutoUpdate{"privateAutoUpdate"};
    Auto<lkClickAction> _install{"install"};
    std::string _buildsUrl;
    /// The build chosen at the last read of the list.
    ListedBuild _build;
    bool _checking = false;
};

} // namespace lumenkit
