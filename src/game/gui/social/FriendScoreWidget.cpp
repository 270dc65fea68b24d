/*
 * Builds the cells of a friends' ranking: one with rank, picture and score, and one with three
 * dots. The score cell is created with empty texts, which `setup` fills, and its layout stacks the
 * parts from the top down.
 */
#include "game/gui/social/FriendScoreWidget.h"

#include "game/core/Skin.h"
#include "game/gui/social/ProfilePicture.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuSpriteNode.h"
#include "lumenkit/plugins/gpu/nodes/lkGpuTextNode.h"
#include "lumenkit/utils/lkNumbers.h"

namespace game {

namespace {

constexpr Size textBox{ProfilePicture::SIDE, 26};
constexpr Point margin{5, 2};

lkGpuTextFormat cellFormat() {
    if (isCakeSkin()) return Skin::FRIEND_PORTRAIT_TEXT_FORMAT;
    // A copy, so the size and colour set below stay out of the shared format.
    lkGpuTextFormat format = Skin::DRAGON_PLAYTIME;
    format.fontSize = 24;
    format.color = 0x9D729E;
    return format;
}

} // namespace

void FriendScoreWidget::onCreate() {
    addPicture(*this, "playerBackground");
    _portrait = create<ProfilePicture>();
    _rank = addText(*this, textBox, "", cellFormat());
    _score = addText(*this, textBox, "", cellFormat());
    frame().setSize(SIZE);
}

FriendScoreWidget& FriendScoreWidget::setup(std::string_view rank, double score, std::string_view facebookID) {
    _rank->setText(rank);
    _score->setText(lkNumbers::formatNumber(std::max(0.0, score)));
    // While `DEBUG()` holds, an empty id is replaced by the test account's; otherwise it is passed
    // on empty.
    _portrait->setup(facebookID.empty() && DEBUG() ? setting("testAccountId") : facebookID);
    return *this;
}

void FriendScoreWidget::onRefreshLayout() {
    // The rank goes first, since the picture is placed from its bottom and the score from the
    // picture's.
    _rank->setPosition(margin);
    _portrait->setTransformPosition(margin.x, bottomOf(_rank) + margin.y);
    _score->setPosition(margin.x, bottomOf(_portrait));
}

void FriendEllipses::onCreate() {
    frame().setSize(80, 26);
    for (const double across : {0.0, 0.5, 1.0}) {
        lkGpuSpriteNode& dot = addPicture(*this, "dot").smooth().center();
        dot.setScale(1.4);
        // The dots' middles lie at 0, 40 and 80, so the outer two reach past the frame.
        dot.setPosition(across * frame().width(), frame().height() / 2);
    }
}

} // namespace game
