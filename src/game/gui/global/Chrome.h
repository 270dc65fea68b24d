#pragma once

#include "game/gui/Layout.h"

namespace game {

class HeaderWidget : public lkWidget, public IListener {
protected:
    void onCreate() override;
};

/// The dotted rule under a cake header. It spans the scene even when its owner is scaled down.
class HeaderDots final : public lkWidget {
    void onCreate() override;
    void onRefreshLayout() override;

    Link<lkGpuSpriteNode> _dots;
};

/// It has no height in the cake skin.
class FooterWidget : public lkWidget, public IListener {
protected:
    void onCreate() override;
};

/// A parchment sheet, whose ragged edge overhangs the frame.
class PaperWidget final : public lkWidget {
    void onCreate() override;
    void onRefreshLayout() override;

    Link<lkGpuSpriteNode> _paper;
};

} // namespace game
