/*
 * Runs each dialog as a GTK window behind the platform's window interface. RunModal builds the
 * widgets from the dialog's template, lets the dialog initialise itself, then turns GLib's default
 * main context until End is called, and finally tears everything down. GTK callbacks are
 * translated into Windows-style messages and go through Send, which dispatches them to the dialog
 * and lets no error unwind into GTK. Calls in the other direction find their control by id in a
 * map that is filled while the window is built and emptied when it is destroyed. A nested dialog
 * runs its own loop on the same context, so timers and posted messages of the windows beneath it
 * still arrive.
 */
#include "platform/gtk/Window.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/AppPath.h"
#include "platform/DialogTemplate.h"
#include "platform/gio/DriveWatch.h"
#include "platform/gtk/AppIcon.h"
#include "platform/gtk/ClientArea.h"
#include "platform/gtk/Controls.h"
#include "platform/gtk/DialogFont.h"
#include "platform/gtk/HandlerGuard.h"
#include "platform/gtk/MessageBox.h"
#include "platform/gtk/Mnemonic.h"
#include "platform/gtk/WindowLook.h"

namespace gtk {

namespace {

enum class ControlKind { PushButton, Label, Icon, Combo, Progress };

// One template control with its widget. The text is kept as the program set it, with its `&`,
// since the widget holds a converted form. A combo box or progress bar also has its wrapper object
// here, and the other kinds leave both pointers null.
struct Control {
    ControlKind kind;
    GtkWidget* widget;
    std::string text;
    std::unique_ptr<GtkCombo> combo;
    std::unique_ptr<GtkProgress> progress;
    bool noPrefix = false;  // a static that shows `&` as it is
};

// What OnTimer gets as its data. The GLib source holds a bare pointer to this object, so the
// source has to be removed before the object is freed.
struct Timer {
    class GtkWindowPeer* peer;
    std::uintptr_t id;
    guint source;
};

// A message waiting in the main context. It belongs to its idle source, whose destroy function
// deletes it.
struct PostedMessage {
    platform::Dialog* target;
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

// Sends a volume change to every open window of the program; an error escaping a window's handler
// is shown and the program goes on.
void BroadcastVolumeChange(unsigned event, char letter) {
    // The broadcast has no single owner, so an error is shown over the top open dialog.
    Guarded(nullptr, [&] { platform::Dialog::SendVolumeChange(event, letter); });
}

// The class is tested before the style because the low style bits mean different things to
// different classes: 3 is SS_ICON for a static but CBS_DROPDOWNLIST for a combo box. A class that
// is not recognised ends up as an icon or a label.
ControlKind KindOf(const platform::ControlTemplate& control) {
    if (control.windowClass == platform::kComboBoxClass) return ControlKind::Combo;
    if (control.windowClass == platform::kProgressClass) return ControlKind::Progress;
    if (control.windowClass == platform::kButtonClass) return ControlKind::PushButton;
    if ((control.style & 0x1F) == SS_ICON) return ControlKind::Icon;
    return ControlKind::Label;
}

class GtkWindowPeer : public platform::WindowPeer {
public:
    // Only the reference is stored, so the dialog has to outlive its peer. No GTK window exists
    // until RunModal.
    explicit GtkWindowPeer(platform::Dialog& dialog) : dialog_(dialog) {}
    // The signal handlers and timers hold bare pointers to this object, so the window and the
    // sources go before it does.
    ~GtkWindowPeer() override { Destroy(); }

    GtkWindow* Window() const { return window_ != nullptr ? GTK_WINDOW(window_) : nullptr; }

    // Returns the code given to End. A call while the window is already open returns -1 and
    // changes nothing.
    std::intptr_t RunModal(platform::Dialog* owner) override {
        if (window_ != nullptr) return -1;
        // The program's first window follows the drives for as long as it is open. The drives are
        // read before the window is built, while the font configuration still loads on its thread.
        std::unique_ptr<gio::DriveWatch> driveWatch;
        if (owner == nullptr) driveWatch = std::make_unique<gio::DriveWatch>(BroadcastVolumeChange);
        Create(dialog_.Template(), owner != nullptr ? WindowOf(*owner) : nullptr);
        // Cleared before the dialog initialises, because its handler may already call End. In that
        // case the window is never shown, the loop does not run, and the end code is returned at
        // once.
        ended_ = false;
        // The first tab stop gets the focus only when the handler returns true; a handler that
        // sets the focus itself returns false. An error in the handler also counts as false, and
        // the dialog still opens after the message.
        if (Guarded(&dialog_, [this] { return dialog_.HandleInitDialog(); })) FocusFirstTabStop();
        if (!ended_) gtk_widget_show_all(window_);
        while (!ended_) g_main_context_iteration(nullptr, TRUE);
        StopAllTimers();
        driveWatch.reset();
        Destroy();
        return endCode_;
    }

    // Only records the result. The window stays until control is back in RunModal's loop, so a
    // handler may go on using its controls after this call.
    void End(std::intptr_t code) override {
        ended_ = true;
        endCode_ = code;
    }

    void SetCaption(std::string_view text) override {
        // Stored even without a window, so that Caption can answer, but Create replaces it with
        // the template's caption.
        caption_ = text;
        if (window_ == nullptr) return;
        // The title bar is a widget of its own, so the caption is set twice: here for the
        // desktop's window lists and then for the bar that is drawn.
        gtk_window_set_title(Window(), caption_.c_str());
        gtk_header_bar_set_title(GTK_HEADER_BAR(titleBar_), caption_.c_str());
    }
    std::string Caption() const override { return caption_; }

    // Returns whether the window was disabled before the call, as EnableWindow does: disabling an
    // enabled window gives false, and enabling it again gives true.
    bool Enable(bool enable) override {
        const bool wasDisabled = !enabled_;
        enabled_ = enable;
        // Raising the event box's input window above its children keeps the mouse from the
        // controls without greying them.
        if (shield_ != nullptr) gtk_event_box_set_above_child(GTK_EVENT_BOX(shield_), !enable);
        // The menu button sits in the title bar, outside the shield, and has to be disabled
        // separately.
        if (menuButton_ != nullptr) gtk_widget_set_sensitive(menuButton_, enable);
        return wasDisabled;
    }
    bool IsEnabled() const override { return enabled_; }

    void CenterOnOwner() override {
        if (window_ == nullptr) return;
        // The transient parent decides the placement, so Create sets it before calling this.
        gtk_window_set_position(Window(), gtk_window_get_transient_for(Window()) != nullptr
                                              ? GTK_WIN_POS_CENTER_ON_PARENT
                                              : GTK_WIN_POS_CENTER);
    }

    // Starting an id that is already running replaces its timer and begins the interval anew.
    void StartTimer(std::uintptr_t id, unsigned milliseconds) override {
        StopTimer(id);
        auto timer = std::make_unique<Timer>(Timer{this, id, 0});
        // The source takes the object's address, which stays the same when the unique_ptr moves
        // into the map.
        timer->source = g_timeout_add(milliseconds, OnTimer, timer.get());
        timers_[id] = std::move(timer);
    }
    void StopTimer(std::uintptr_t id) override {
        const auto found = timers_.find(id);
        if (found == timers_.end()) return;
        // The source goes first, since it still points to the timer that the next line frees. An
        // unknown id is ignored above.
        g_source_remove(found->second->source);
        timers_.erase(found);
    }

    void PostToWindow(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
        // Default priority, rather than the lower idle priority, puts posted messages on a level
        // with GTK's input events, so that redrawing does not hold them back. The destroy function
        // frees the message whether it was delivered or its source was removed.
        g_idle_add_full(G_PRIORITY_DEFAULT, OnPosted,
                        new PostedMessage{&dialog_, message, wParam, lParam},
                        [](gpointer posted) { delete static_cast<PostedMessage*>(posted); });
    }

    // Nothing happens by default. A close command, for example, ends the dialog only if the
    // dialog's own handling calls End.
    std::intptr_t DefaultProcessing(unsigned, std::uintptr_t, std::intptr_t) override { return 0; }

    int ShowMessageBox(std::string_view text, std::string_view caption, unsigned type) override {
        return RunMessageBox(Window(), text, caption, type);
    }

    void SetItemText(int id, std::string_view text) override {
        Control& control = Item(id);
        control.text = text;
        ShowText(control);
    }
    std::string ItemText(int id) const override {
        // Answers from the stored text, so the caller gets back its `&` and not GTK's `_` form.
        // The cast is needed because Item is not const; nothing is changed.
        return const_cast<GtkWindowPeer*>(this)->Item(id).text;
    }
    void EnableItem(int id, bool enable) override {
        gtk_widget_set_sensitive(Item(id).widget, enable);
    }
    bool IsItemEnabled(int id) const override {
        // Reads the control's own flag and ignores its parents, so the answer does not depend on
        // the state of the window around it.
        return gtk_widget_get_sensitive(const_cast<GtkWindowPeer*>(this)->Item(id).widget);
    }
    platform::ComboBox& Combo(int id) override {
        Control& control = Item(id);
        // Separates a control of the wrong kind from an id that does not exist, for which Item
        // throws.
        if (!control.combo)
            throw std::out_of_range("control " + std::to_string(id) + " is not a combo box");
        return *control.combo;
    }
    platform::ProgressBar& Progress(int id) override {
        Control& control = Item(id);
        if (!control.progress)
            throw std::out_of_range("control " + std::to_string(id) + " is not a progress bar");
        return *control.progress;
    }

    bool HasSystemMenu() const override { return systemMenu_ != nullptr; }
    void AppendSystemMenuSeparator() override { AppendToSystemMenu(gtk_separator_menu_item_new()); }
    void AppendSystemMenuItem(unsigned command, std::string_view text) override {
        GtkWidget* item = gtk_menu_item_new_with_mnemonic(GtkMnemonic(text).c_str());
        // The command number travels in the menu item itself, so one callback serves all items.
        g_object_set_data(G_OBJECT(item), "quintrel-command", GUINT_TO_POINTER(command));
        g_signal_connect(item, "activate", G_CALLBACK(OnSystemCommand), this);
        AppendToSystemMenu(item);
        // The button was kept out of gtk_widget_show_all, so it appears with the first command. A
        // separator alone does not bring it up.
        gtk_widget_show(menuButton_);
    }
    void SetIcon(platform::IconHandle icon, bool big) override {
        const auto* images = static_cast<const AppIcon*>(icon);
        if (images == nullptr || window_ == nullptr) return;
        // Every size goes to the window, so that the desktop picks the one the scale needs.
        gtk_window_set_icon_list(Window(), images->images);
        // Only the small icon goes on the menu button, at 16 pixels. A window without a system
        // menu has no such button.
        if (!big && menuButton_ != nullptr) {
            gtk_button_set_image(GTK_BUTTON(menuButton_), NewIconImage(*images, 16));
        }
    }
    bool IsIconic() const override { return iconic_; }
    platform::Size IconSize() const override { return {32, 32}; }
    platform::Size ClientSize() const override {
        // The shield fills the window below the title bar, so its allocation is the client area.
        // Without a window the size is empty.
        if (shield_ == nullptr) return {};
        return {gtk_widget_get_allocated_width(shield_), gtk_widget_get_allocated_height(shield_)};
    }
    // The desktop draws a minimised window from its icon list; there is nothing to paint.
    void PaintIconic(platform::IconHandle, int, int) override {}

private:
    // Builds the window in an order that matters: owner before centring, font units before any
    // placing, and all controls before the font and the labels are applied to them. The window
    // stays hidden, so that the dialog can fill it before RunModal shows it.
    void Create(const platform::DialogTemplate& dialogTemplate, GtkWindow* owner) {
        window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        caption_ = dialogTemplate.caption;
        const bool hasSystemMenu = (dialogTemplate.style & WS_SYSMENU) != 0;
        titleBar_ = UseTitleBar(Window(), caption_, hasSystemMenu);
        // Only a template with a sizing frame gives a window that the user can resize.
        gtk_window_set_resizable(Window(), (dialogTemplate.style & WS_THICKFRAME) != 0);
        if (owner != nullptr) {
            gtk_window_set_transient_for(Window(), owner);
            gtk_window_set_modal(Window(), TRUE);
            // An owned dialog stays out of the taskbar unless its template asks for an entry with
            // WS_EX_APPWINDOW.
            gtk_window_set_skip_taskbar_hint(Window(),
                                             (dialogTemplate.exStyle & WS_EX_APPWINDOW) == 0);
        }
        if (hasSystemMenu) {
            systemMenu_ = gtk_menu_new();
            menuButton_ = gtk_menu_button_new();
            gtk_menu_button_set_popup(GTK_MENU_BUTTON(menuButton_), systemMenu_);
            // Like the title bar's close box, out of the tab order: Enter and Space reach only the
            // dialog's controls, and Alt+Space opens this menu.
            gtk_widget_set_can_focus(menuButton_, FALSE);
            atk_object_set_name(gtk_widget_get_accessible(menuButton_), "Window menu");
            // Keeps gtk_widget_show_all in RunModal from showing a button whose menu is still
            // empty.
            gtk_widget_set_no_show_all(menuButton_, TRUE);
            gtk_header_bar_pack_start(GTK_HEADER_BAR(titleBar_), menuButton_);
        }
        // The windows' templates stand at 0,0 and are centred when first shown.
        CenterOnOwner();

        shield_ = gtk_event_box_new();
        // Without a visible window of its own the box draws nothing and only catches input. Enable
        // moves that input window above or below the controls.
        gtk_event_box_set_visible_window(GTK_EVENT_BOX(shield_), FALSE);
        gtk_container_add(GTK_CONTAINER(window_), shield_);

        const DialogFont font = DialogFontOf(dialogTemplate);
        // Everything is placed in units of this font, so it is measured before the first control.
        // With base units of 6 by 13, a control of 50 by 16 dialog units becomes 75 by 26 pixels.
        const BaseUnits units = MeasureBaseUnits(shield_, font);
        const PixelRect client =
            DialogUnitsToPixels(0, 0, dialogTemplate.cx, dialogTemplate.cy, units);
        GtkWidget* fixed = NewClientArea(client.width, client.height);
        gtk_container_add(GTK_CONTAINER(shield_), fixed);
        // The order of this loop is also the tab order, since AddControl appends to the tab stops
        // as it goes.
        for (const platform::ControlTemplate& control : dialogTemplate.controls) {
            const PixelRect place =
                DialogUnitsToPixels(control.x, control.y, control.cx, control.cy, units);
            GtkWidget* widget = AddControl(control, place.height);
            // A drop-down list's template height includes its open list.
            gtk_widget_set_size_request(widget, place.width,
                                        KindOf(control) == ControlKind::Combo ? -1 : place.height);
            gtk_fixed_put(GTK_FIXED(fixed), widget, place.x, place.y);
        }
        // Comes after the loop because it reaches the widgets already inside the container; a
        // control added later would keep the desktop's font.
        ApplyDialogFont(fixed, font);
        // Looks controls up by id, so they must all be registered by now.
        DescribeToAssistiveTechnology(dialogTemplate, owner != nullptr);

        g_signal_connect(window_, "key-press-event", G_CALLBACK(OnKeyPress), this);
        g_signal_connect(window_, "delete-event", G_CALLBACK(OnDelete), this);
        g_signal_connect(window_, "window-state-event", G_CALLBACK(OnWindowState), this);
        // A widget gets only the events in its mask, and the handlers connected below need these
        // three kinds.
        gtk_widget_add_events(shield_,
                              GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_SCROLL_MASK);
        for (const char* signal : {"button-press-event", "button-release-event", "scroll-event"}) {
            g_signal_connect(shield_, signal, G_CALLBACK(OnBlockedInput), this);
        }
        // A window opens enabled, even when the peer was disabled during an earlier run.
        enabled_ = true;
    }

    // Creates the widget for one template control and registers it. The caller sizes and places
    // it; the height is passed in because a progress bar has to draw itself that tall.
    GtkWidget* AddControl(const platform::ControlTemplate& control, int height) {
        Control created{KindOf(control), nullptr, std::string(control.text),
                        nullptr,         nullptr, false};
        switch (created.kind) {
            case ControlKind::PushButton:
                // The label is empty here and is filled by ShowText below, the same path that
                // SetItemText uses later.
                created.widget = gtk_button_new_with_mnemonic("");
                g_object_set_data(G_OBJECT(created.widget), "quintrel-id",
                                  GINT_TO_POINTER(control.id));
                g_signal_connect(created.widget, "clicked", G_CALLBACK(OnButtonClicked), this);
                pushButtons_.push_back(created.widget);
                break;
            case ControlKind::Label:
                created.widget = gtk_label_new(nullptr);
                gtk_label_set_line_wrap(GTK_LABEL(created.widget), TRUE);
                gtk_label_set_xalign(GTK_LABEL(created.widget),
                                     (control.style & 0x1F) == SS_RIGHT ? 1.0f : 0.0f);
                gtk_label_set_yalign(GTK_LABEL(created.widget), 0.0f);
                // Stops a long text from asking for its full width, so that the width from the
                // template decides where the lines wrap.
                gtk_label_set_max_width_chars(GTK_LABEL(created.widget), 1);
                break;
            case ControlKind::Icon:
                // An icon's template text is its resource number in decimal. Any number but the
                // application icon's gives an empty image, which keeps its place in the layout.
                created.widget = control.text == std::to_string(platform::kApplicationIconId)
                                     ? NewIconImage(ApplicationIcon(), 32)
                                     : gtk_image_new();
                // The program's icon is named after the program as the system names the program:
                // by its file's title.
                if (control.text == std::to_string(platform::kApplicationIconId))
                    atk_object_set_name(
                        gtk_widget_get_accessible(created.widget),
                        platform::SplitPath(platform::ExecutablePath()).title.c_str());
                // Keeps the image at the top left of its rectangle instead of centred in it.
                gtk_widget_set_halign(created.widget, GTK_ALIGN_START);
                gtk_widget_set_valign(created.widget, GTK_ALIGN_START);
                break;
            case ControlKind::Combo: {
                const int id = control.id;
                // The callback captures the id rather than the Control, which is moved into its
                // container further down. Selection changes in a disabled window are not reported.
                created.combo =
                    std::make_unique<GtkCombo>((control.style & CBS_SORT) != 0, [this, id] {
                        if (enabled_)
                            Send(WM_COMMAND, platform::CommandParam(id, CBN_SELCHANGE), 0);
                    });
                created.widget = created.combo->Widget();
                break;
            }
            case ControlKind::Progress:
                created.progress = std::make_unique<GtkProgress>();
                created.progress->SetBarHeight(height);
                created.widget = created.progress->Widget();
                break;
        }
        // Read for every kind, although only a label uses it in ShowText.
        created.noPrefix = (control.style & SS_NOPREFIX) != 0;
        // Taken out now because the object is moved away below.
        GtkWidget* widget = created.widget;
        ShowText(created);
        // Controls with id -1, and later ones that repeat an id, cannot be looked up. They are
        // still kept, because a combo box or progress bar needs its wrapper for as long as its
        // widget lives. The first control with an id holds it.
        if (control.id != -1 && !controls_.contains(control.id)) {
            controls_.emplace(control.id, std::move(created));
        } else {
            anonymous_.push_back(std::move(created));
        }
        if (control.id != -1 && (control.style & WS_TABSTOP) != 0) tabStops_.push_back(widget);
        return widget;
    }

    // Brings the stored text to the widget. Under the `&` rules, "Save && E&xit" becomes "Save &
    // E_xit" for GTK, while a label without prefixes gets its text unchanged. Icons, combo boxes
    // and progress bars show nothing from here.
    static void ShowText(const Control& control) {
        if (control.kind == ControlKind::PushButton) {
            gtk_button_set_label(GTK_BUTTON(control.widget), GtkMnemonic(control.text).c_str());
            gtk_button_set_use_underline(GTK_BUTTON(control.widget), TRUE);
        } else if (control.kind == ControlKind::Label && control.noPrefix) {
            gtk_label_set_text(GTK_LABEL(control.widget), control.text.c_str());
        } else if (control.kind == ControlKind::Label) {
            gtk_label_set_text_with_mnemonic(GTK_LABEL(control.widget),
                                             GtkMnemonic(control.text).c_str());
        }
    }

    void FocusFirstTabStop() {
        for (GtkWidget* widget : tabStops_) {
            // Tests the widget's own flag, as this runs before the window is shown.
            if (gtk_widget_get_sensitive(widget)) {
                gtk_widget_grab_focus(widget);
                return;
            }
        }
    }

    // Tab and Shift+Tab go round the enabled tab stops in template order, as the dialog manager
    // takes them, rather than in GTK's order of places on the screen.
    void MoveFocus(bool backward) {
        const int count = static_cast<int>(tabStops_.size());
        GtkWidget* focus = gtk_window_get_focus(Window());
        int current = -1;
        for (int i = 0; i < count; ++i) {
            if (focus != nullptr &&
                (focus == tabStops_[i] || gtk_widget_is_ancestor(focus, tabStops_[i])))
                current = i;
        }
        // With the focus on no tab stop, the start is chosen so that one step lands on the first
        // stop going forward and on the last going backward.
        if (current < 0) current = backward ? 0 : count - 1;
        for (int step = 1; step <= count; ++step) {
            GtkWidget* next =
                tabStops_[((current + (backward ? -step : step)) % count + count) % count];
            if (gtk_widget_is_sensitive(next) && gtk_widget_get_visible(next)) {
                gtk_widget_grab_focus(next);
                return;
            }
        }
    }

    // What assistive technology needs beyond the widgets' own texts: the dialogs that the program
    // opens over a window are dialogs, and lists and bars are named by the static that labels them.
    void DescribeToAssistiveTechnology(const platform::DialogTemplate& dialogTemplate, bool owned) {
        if (owned) atk_object_set_role(gtk_widget_get_accessible(window_), ATK_ROLE_DIALOG);
        for (const platform::ControlLabel& label : dialogTemplate.labels) {
            const auto control = controls_.find(label.controlId);
            const auto text = controls_.find(label.labelId);
            if (control == controls_.end() || text == controls_.end() ||
                text->second.kind != ControlKind::Label)
                continue;
            // Also makes the label's access key move the focus to the control it names.
            gtk_label_set_mnemonic_widget(GTK_LABEL(text->second.widget), control->second.widget);
        }
    }

    void AppendToSystemMenu(GtkWidget* item) {
        if (systemMenu_ == nullptr) return;
        gtk_widget_show(item);
        gtk_menu_shell_append(GTK_MENU_SHELL(systemMenu_), item);
    }

    // Throws for an id that is not in the map, which includes every id while no window is open.
    // The reference stays valid until Destroy, since adding to a map does not move its elements.
    Control& Item(int id) {
        const auto found = controls_.find(id);
        if (found == controls_.end()) throw std::out_of_range("no control " + std::to_string(id));
        return found->second;
    }

    // Dispatches a message from a GTK callback, where no error may escape.
    std::intptr_t Send(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) {
        return Guarded(&dialog_, [&] { return dialog_.Dispatch(message, wParam, lParam); });
    }

    void StopAllTimers() {
        for (const auto& entry : timers_) g_source_remove(entry.second->source);
        timers_.clear();
    }

    // May be called repeatedly: RunModal calls it at the end and the destructor calls it again.
    // Afterwards the peer has no window and can be run anew.
    void Destroy() {
        StopAllTimers();
        if (window_ == nullptr) return;
        gtk_widget_destroy(window_);
        window_ = shield_ = titleBar_ = systemMenu_ = menuButton_ = nullptr;
        // The wrappers are freed only after the widgets have been destroyed.
        controls_.clear();
        anonymous_.clear();
        pushButtons_.clear();
        tabStops_.clear();
    }

    static gboolean OnTimer(gpointer data) {
        const auto* timer = static_cast<Timer*>(data);
        // The handler may stop or restart this very timer.
        GtkWindowPeer* peer = timer->peer;
        // The timer must not be read after this call, because StopTimer or StartTimer may have
        // freed it.
        peer->Send(WM_TIMER, timer->id, 0);
        // Keeps the timer repeating until it is stopped. If the handler has removed the source,
        // this result has no effect.
        return G_SOURCE_CONTINUE;
    }

    static gboolean OnPosted(gpointer data) {
        const auto* posted = static_cast<PostedMessage*>(data);
        Guarded(posted->target, [posted] {
            platform::Dialog::DeliverPosted(posted->target, posted->message, posted->wParam,
                                            posted->lParam);
        });
        // Each source delivers its message once; removing it also frees the message.
        return G_SOURCE_REMOVE;
    }

    static void OnButtonClicked(GtkButton* button, gpointer self) {
        auto* peer = static_cast<GtkWindowPeer*>(self);
        // The shield stops the mouse, but a button can also be activated in other ways, such as by
        // assistive technology.
        if (!peer->enabled_) return;
        const int id = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(button), "quintrel-id"));
        peer->Send(WM_COMMAND, platform::CommandParam(id, BN_CLICKED), 0);
    }

    static void OnSystemCommand(GtkMenuItem* item, gpointer self) {
        auto* peer = static_cast<GtkWindowPeer*>(self);
        if (!peer->enabled_) return;
        const unsigned command =
            GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(item), "quintrel-command"));
        peer->Send(WM_SYSCOMMAND, command, 0);
    }

    // Enter presses the focused push button and elsewhere sends IDOK; Escape sends IDCANCEL; Tab
    // and Shift+Tab move through the tab stops; Alt+Space opens the window menu. A disabled window
    // takes no keys at all.
    static gboolean OnKeyPress(GtkWidget*, GdkEventKey* event, gpointer self) {
        auto* peer = static_cast<GtkWindowPeer*>(self);
        if (!peer->enabled_) return TRUE;
        const unsigned modifiers =
            event->state & (GDK_SHIFT_MASK | GDK_CONTROL_MASK | GDK_MOD1_MASK);
        if ((event->keyval == GDK_KEY_Tab || event->keyval == GDK_KEY_KP_Tab ||
             event->keyval == GDK_KEY_ISO_Left_Tab) &&
            (modifiers & ~GDK_SHIFT_MASK) == 0) {
            // Shift+Tab often arrives as the separate key ISO_Left_Tab, which means backward
            // whatever the Shift bit says.
            peer->MoveFocus(event->keyval == GDK_KEY_ISO_Left_Tab || modifiers == GDK_SHIFT_MASK);
            return TRUE;
        }
        if (event->keyval == GDK_KEY_space && modifiers == GDK_MOD1_MASK) {
            // A hidden button means a menu without commands, so the key is left to GTK.
            if (peer->menuButton_ == nullptr || !gtk_widget_get_visible(peer->menuButton_))
                return FALSE;
            gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(peer->menuButton_), TRUE);
            return TRUE;
        }
        int command = 0;
        if (event->keyval == GDK_KEY_Escape) {
            command = IDCANCEL;
        } else if (event->keyval == GDK_KEY_Return || event->keyval == GDK_KEY_KP_Enter ||
                   event->keyval == GDK_KEY_ISO_Enter) {
            GtkWidget* focus = gtk_window_get_focus(peer->Window());
            const auto& buttons = peer->pushButtons_;
            // Returning FALSE lets GTK activate the focused button, which then reports its own id
            // through OnButtonClicked.
            if (std::find(buttons.begin(), buttons.end(), focus) != buttons.end()) return FALSE;
            command = IDOK;
        }
        // Other keys go on to GTK, which handles typing, arrow keys and access keys.
        if (command == 0) return FALSE;
        peer->Send(WM_COMMAND, platform::CommandParam(command, BN_CLICKED), 0);
        return TRUE;
    }

    // The window manager's close request: refused while the window is disabled or has no close box.
    static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer self) {
        auto* peer = static_cast<GtkWindowPeer*>(self);
        if (peer->enabled_ && peer->systemMenu_ != nullptr) peer->Send(WM_SYSCOMMAND, SC_CLOSE, 0);
        // TRUE stops GTK from destroying the window itself. It goes away only through End and
        // RunModal, so the widget pointers stay valid until then.
        return TRUE;
    }

    static gboolean OnBlockedInput(GtkWidget*, GdkEvent*, gpointer self) {
        // TRUE ends the event here while the window is disabled; FALSE lets it take its normal
        // course.
        return !static_cast<GtkWindowPeer*>(self)->enabled_;
    }

    static gboolean OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self) {
        static_cast<GtkWindowPeer*>(self)->iconic_ =
            (event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0;
        return FALSE;
    }

    platform::Dialog& dialog_;
    GtkWidget* window_ = nullptr;
    GtkWidget* titleBar_ = nullptr;
    GtkWidget* shield_ = nullptr;  // lies over the controls and swallows their input while disabled
    GtkWidget* systemMenu_ = nullptr;
    GtkWidget* menuButton_ = nullptr;
    std::string caption_;
    bool enabled_ = true;
    bool ended_ = false;
    bool iconic_ = false;
    std::intptr_t endCode_ = 0;
    std::map<std::uintptr_t, std::unique_ptr<Timer>> timers_;
    std::map<int, Control> controls_;
    std::vector<Control> anonymous_;
    std::vector<GtkWidget*> pushButtons_;
    std::vector<GtkWidget*> tabStops_;
};

}  // namespace

GtkWindow* WindowOf(const platform::Dialog& dialog) {
    // The cast relies on CreateWindowPeer, which makes no other kind of peer.
    return static_cast<const GtkWindowPeer&>(dialog.Peer()).Window();
}

}  // namespace gtk

namespace platform {

std::unique_ptr<WindowPeer> CreateWindowPeer(Dialog& dialog) {
    return std::make_unique<gtk::GtkWindowPeer>(dialog);
}

}  // namespace platform
