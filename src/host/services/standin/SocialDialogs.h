#pragma once

#include "host/runtime/Value.h"
#include "host/services/standin/Dialog.h"

namespace host {

class SignInDialog {
public:
    using Submitted = std::function<void(const std::string& name, const std::string& password, bool newAccount)>;

    SignInDialog(Stage& stage, const Submitted& submitted, const std::function<void()>& cancelled);

    void showBusy();
    void showError(const std::string& message);

private:
    void showStatus(const std::string& text, std::uint32_t color);

    Dialog _dialog;
    TextField* _status = nullptr;
    Connection _keys;
};

/// Lets the player tick friends, a page at a time.
class FriendPicker {
public:
    /// Gets no ids when the player cancels.
    using Picked = std::function<void(const std::vector<std::string>& ids)>;

    FriendPicker(Stage& stage, std::string title, const Picked& picked);

    /// `friends` holds {id, name} records.
    void list(const List& friends, std::vector<std::string> ticked);

private:
    void draw();
    void drawRows();
    void toggle(const std::string& id);
    void turnPage(int step);
    int pageCount() const;

    Dialog _dialog;
    std::string _title;
    Picked _picked;
    List _friends;
    std::vector<std::string> _ticked;
    int _page = 0;
    bool _listed = false;
};

} // namespace host
