#pragma once

#include "lumenkit/core/lkPointerAction.h"
#include "lumenkit/lkGUIObject.h"
#include "lumenkit/render/nodes/lkShapeNode.h"
#include "lumenkit/render/nodes/lkTextNode.h"

namespace lumenkit {

namespace msg {
inline constexpr Message<> refreshToast{"refreshToast"};
inline constexpr Message<> reIndexToast{"reIndexToast"};
} // namespace msg

/// A toast: a short message in a bar at the bottom of the screen, which pushes older ones up. It draws on the
/// console's layers.
class lkShortStack final : public lkGUIObject, public IListener {
public:
    static void declare(Type<lkShortStack>& type);

    /// With a delay of 0 it stays until it is tapped. A tap also performs the action.
    lkShortStack& setup(std::string_view message, double delayMs = 3000, lkClickAction* action = nullptr);
    void removeToast() { release(); }

    static double HEIGHT();
    static double PAD() { return HEIGHT() / PHI / 4; }

private:
    void onCreate() override;
    void onRelease() override;
    void listenForTap();
    void reindex();
    void refresh();
    void layOutMessage();

    Auto<lkTextNode> _message{"_message"};
    Auto<lkShapeNode> _textArea{"_textArea"};
    Auto<lkShapeNode> _bg{"_bg"};
    Link<lkClickable> _tap;
    /// 0 for the oldest toast.
    int _index = 0;
};

} // namespace lumenkit
