/*
 * Fills two dialogs with content: a sign-in form, and a list of friends to tick. The form is built
 * once and afterwards changes just its status line. The picker instead clears and rebuilds its
 * whole card from its fields whenever the list, the ticks or the page change. Both report through
 * callbacks given to their constructors, and the owner closes them by destroying them.
 */
#include "host/services/standin/SocialDialogs.h"

#include <fmt/format.h>

#include "host/runtime/Stage.h"

namespace host {
namespace {

constexpr std::size_t maxNameChars = 40;
constexpr std::size_t maxPasswordChars = 50;
constexpr int rowsPerPage = 6;

} // namespace

SignInDialog::SignInDialog(Stage& stage, const Submitted& submitted, const std::function<void()>& cancelled)
    : _dialog(stage, cancelled) {
    _dialog.addTitle("Play with friends");
    _dialog.addText("Sign in to the development server.");
    TextField& name = _dialog.addField("Name", {.maxChars = maxNameChars});
    TextField& password = _dialog.addField("Password", {.password = true, .maxChars = maxPasswordChars});
    _status = &_dialog.addText("New here? Pick a name and a password.");

    // The fields are held by plain reference, which works because this dialog is never cleared
    // while it lives.
    const auto submit = [submitted, &name, &password](bool newAccount) {
        submitted(name.text(), password.text(), newAccount);
    };
    _dialog.addButtons({{"Sign in", [submit] { submit(false); }, true}});
    _dialog.addButtons({{"Cancel", cancelled}, {"New account", [submit] { submit(true); }}});

    _keys = _dialog.keyPressed.connect([submit, &stage, &name, &password](unsigned code) {
        if (code == key::enter && stage.focus() == &password) return submit(false);
        // Enter in the password field has submitted by now. Otherwise both keys move from the name
        // to the password, and from anywhere else to the name.
        if (code == key::enter || code == key::tab) stage.setFocus(stage.focus() == &name ? &password : &name);
    });
    stage.setFocus(&name);
}

void SignInDialog::showBusy() { showStatus("One moment…", palette::quiet); }

void SignInDialog::showError(const std::string& message) { showStatus(message, palette::alarm); }

void SignInDialog::showStatus(const std::string& text, std::uint32_t color) {
    TextStyle style = _status->style();
    style.color = color;
    _status->setStyle(style);
    _status->setText(text);
}

FriendPicker::FriendPicker(Stage& stage, std::string title, const Picked& picked)
    : _dialog(stage, [picked] { picked({}); }), _title(std::move(title)), _picked(picked) {
    draw();
}

void FriendPicker::list(const List& friends, std::vector<std::string> ticked) {
    // Until this is called, `_listed` is false and an empty list means that the search goes on.
    _friends = friends;
    _ticked = std::move(ticked);
    _listed = true;
    draw();
}

void FriendPicker::draw() {
    _dialog.clear();
    _dialog.addTitle(_title);
    if (_friends.empty()) {
        _dialog.addText(_listed ? "None of your friends is playing yet." : "Looking for your friends…");
    } else {
        drawRows();
    }

    // The buttons hold copies, as a pick destroys the picker.
    const Dialog::Button cancel{"Cancel", [picked = _picked] { picked({}); }};
    const Dialog::Button send{"Send", [picked = _picked, ids = _ticked] { picked(ids); }, true};
    // Send appears once something is ticked, so an empty pick can stand for cancelling.
    _dialog.addButtons(_ticked.empty() ? std::vector{cancel} : std::vector{cancel, send});
}

void FriendPicker::drawRows() {
    const std::string count = _ticked.empty() ? "Tick one or more" : fmt::format("{} ticked", _ticked.size());
    _dialog.addText(pageCount() > 1 ? fmt::format("{} · page {} of {}", count, _page + 1, pageCount()) : count);

    // With 13 friends the third page has `_page` 2 and runs from row 12 to min(18, 13) = 13, a
    // single row.
    const int end = std::min((_page + 1) * rowsPerPage, static_cast<int>(_friends.size()));
    for (int row = _page * rowsPerPage; row < end; ++row) {
        const std::string& id = _friends[row].get("id").text();
        _dialog.addCheckRow(_friends[row].get("name").text(), std::ranges::count(_ticked, id) > 0,
                            [this, id] { toggle(id); });
    }
    if (pageCount() > 1)
        _dialog.addButtons({{"Previous", [this] { turnPage(-1); }}, {"Next", [this] { turnPage(1); }}});
}

void FriendPicker::toggle(const std::string& id) {
    // `id` may live in the clicked row's listener, which draw() drops, so it must not be used
    // after that call.
    if (std::erase(_ticked, id) == 0) _ticked.push_back(id);
    draw();
}

void FriendPicker::turnPage(int step) {
    // Wraps around at both ends. Adding the count keeps the sum from going negative: from page 0
    // of 3, a step of -1 gives (0 - 1 + 3) % 3 = 2. The buttons exist from two pages up, so the
    // count is not 0 here.
    _page = (_page + step + pageCount()) % pageCount();
    draw();
}

// Rounds up: 12 friends make 17 / 6 = 2 pages, 13 make 18 / 6 = 3, and none make 0.
int FriendPicker::pageCount() const { return (static_cast<int>(_friends.size()) + rowsPerPage - 1) / rowsPerPage; }

} // namespace host
