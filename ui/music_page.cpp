/*
 * Builds the page of alert settings on a grey page with two framed groups: power on and out of
 * range first, then the four capcode rows and battery low. MusicPageBuilder places each row's
 * caption, its Vibrate, Beep and Flash checks, its music type list and its length boxes at fixed
 * coordinates, and adds them to the control list. It stores the lists and the length boxes in the
 * MusicPage it fills. Accessible names join the current row's caption with each control's own, so
 * row_ must be set before that row's controls are made.
 */
#include "ui/music_page.h"

#include <QCoreApplication>
#include <QFrame>

#include "pager/alerts.h"
#include "table/fields.h"
#include "ui/bound_widgets.h"
#include "ui/control_factory.h"
#include "ui/page_style.h"
#include "ui/screen_reader.h"

namespace ktx37 {

namespace {

// Marked for translation only; page_text translates it in the "Form1" context when a tooltip is
// set.
constexpr const char* kFlashTip =
    QT_TRANSLATE_NOOP("Form1", "Please insert a number between 000 to 63 or 999 for continue.");
constexpr const char* kMusicTip =
    QT_TRANSLATE_NOOP("Form1", "Please insert a number between 000 to 127 or 999 for continue.");
constexpr int kBoxWidth = 450;
constexpr int kBoxHeight = 330;
constexpr int kCheckHeight = 264;
constexpr int kLabelHeight = 255;

// The object names of the alerts' row labels.
QString row_label_name(const AlertRow& row) {
  // Capcode rows are numbered from 1, so capcode_slot 0 gives lblCapcodeRow with index 1. Any
  // other row whose key is neither power_on nor out_of_range is named lblBatteryLow.
  if (row.capcode_slot >= 0) return indexed("lblCapcodeRow", row.capcode_slot + 1);
  if (row.key == "power_on") return QStringLiteral("lblPowerOn");
  if (row.key == "out_of_range") return QStringLiteral("lblOutOfRange");
  return QStringLiteral("lblBatteryLow");
}

// The result of the lookup is dereferenced without a check, so key must name an existing alert
// row.
const AlertRow& alert(std::string_view key) { return *find_alert_row(key); }

// The page's own texts belong to the main window.
QString page_text(const char* text) { return QCoreApplication::translate("Form1", text); }

class MusicPageBuilder {
 public:
  MusicPageBuilder(ControlList& list, BoundWidgets& bound, MusicPage& page) : list_(list), bound_(bound), p_(page) {}

  void row_label(QWidget* frame, const QString& name, const QString& text, int left, int top, int width = 1160) {
    auto* l = add_label(list_, frame, name, text, {left, top, width, kLabelHeight});
    QFont arial(QStringLiteral("Arial"), 9);
    l->setFont(arial);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kRowLabelPurple);
    l->setPalette(pal);
  }

  // A check box of the alert whose row label is row_.
  QCheckBox* check(QWidget* frame, int index, int left, int top, int width = 1300) {
    QCheckBox* box = add_bound_check(list_, frame, bound_, index, {left, top, width, kCheckHeight});
    box->setAccessibleName(name_in_row(row_, box->text()));
    return box;
  }

  // The first row of an alert: its purple caption, "Vibrate", "Beep" and "Flash", and its music type.
  void alert_row(QWidget* frame, const AlertRow& row, int top, int check_left, int music_left, int music_top) {
    const AlertControls& c = alert_controls(row);
    // row_ is set here, before the checks and the music list below take their accessible names
    // from it.
    row_ = field_text(row.label);
    row_label(frame, row_label_name(row), row_, 90, top + 15);
    check(frame, c.vibrate, check_left, top);
    // Beep and Flash sit 2385 and 3525 to the right of Vibrate: a check_left of 1260 puts them at
    // 3645 and 4785.
    check(frame, c.beep, check_left + 2385, top, 1100);
    check(frame, c.flash, check_left + 3525, top, 1100);
    music_type(frame, c.music_list, 6000, music_left, music_top);
  }

  void music_type(QWidget* frame, int n, int label_left, int left, int top) {
    const ControlId id{Ctl::cboMusicType, n};
    auto* label =
        add_label(list_, frame, indexed("lblMusicType", n), caption_of(id), {label_left, top + 60, 1130, kLabelHeight});
    auto* list = add_control<QComboBox>(list_, frame, object_name(id), {left, top, 1365, 345});
    // Each item carries its music code as item data. Index -1 then leaves the list with no
    // selection.
    for (const MusicItem& item : music_items(n)) list->addItem(field_text(item.text), static_cast<int>(item.code));
    list->setCurrentIndex(-1);
    list->setProperty(kTagProperty, QString::fromStdString(music_tag(n)));
    list->setAccessibleName(name_in_row(row_, caption_of(id)));
    label->setBuddy(list);
    p_.cboMusicType[n] = list;
  }

  // A length box with its caption before it and "Second" after it.
  void length(QWidget* frame, int box, int label_left, int left, int top, int label_width = 1310) {
    const ControlId id{Ctl::txtMusicLen, box};
    // Flash lengths and music times are both txtMusicLen boxes; is_flash_length picks the label
    // name and the tooltip, whose upper limit is 63 for flash and 127 for music.
    auto* label = add_label(list_, frame, indexed(is_flash_length(box) ? "lblFlashLength" : "lblMusicTime", box),
                            caption_of(id), {label_left, top + 45, label_width, kLabelHeight});
    label->setToolTip(page_text(is_flash_length(box) ? kFlashTip : kMusicTip));
    p_.txtMusicLen[box] = add_box(list_, frame, object_name(id), 3, {left, top, kBoxWidth, kBoxHeight});
    tell_screen_readers(p_.txtMusicLen[box], name_in_row(row_, caption_of(id)),
                        page_text(is_flash_length(box) ? kFlashTip : kMusicTip));
    label->setBuddy(p_.txtMusicLen[box]);
    add_label(list_, frame, indexed("lblSecond", box), QCoreApplication::translate("Form1", "Second"),
              {left + kBoxWidth + 60, top + 45, 700, kLabelHeight});
  }

  void line(QWidget* frame, int index, int top) {
    auto* rule = add_control<QFrame>(list_, frame, indexed("Frame8", index), {120, top, 8385, 30});
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
  }

  void power_on_and_out_of_range(QWidget* page) {
    auto* frame =
        add_frame(list_, page, QStringLiteral("Frame3"),
                  QCoreApplication::translate("Form1", "Power On && Out Of Range Alert"), {150, 30, 8625, 1815});
    // Each alert: its first row, then its flash length and music time.
    const struct {
      const AlertRow& row;
      int top;
    } alerts[] = {{alert("power_on"), 225}, {alert("out_of_range"), 1050}};
    for (const auto& a : alerts) {
      const AlertControls& c = alert_controls(a.row);
      alert_row(frame, a.row, a.top, 1260, 7140, a.top - 45);
      length(frame, c.flash_box, 1200, 2550, a.top + 352, 1340);
      length(frame, c.time_box, 6000, 7320, a.top + 352, 1250);
    }
    // A rule at 975 falls between power on's length row at 577 and out of range's first row at
    // 1050.
    line(frame, 6, 975);  // between the two alerts
  }

  void capcodes_and_battery_low(QWidget* page) {
    auto* frame =
        add_frame(list_, page, QStringLiteral("Frame1"),
                  QCoreApplication::translate("Form1", "Capcode && Battery Low Alert"), {150, 1890, 8625, 4845});
    const QString flash_row = QCoreApplication::translate("Form1", "Flash Length:");
    row_label(frame, QStringLiteral("lblFlashLengthRow"), flash_row, 90, 270);
    auto* shared_caption =
        add_label(list_, frame, QStringLiteral("lblAlertAndBatteryLow"),
                  QCoreApplication::translate("Form1", "Alert and Battery Low"), {1275, 270, 2340, kLabelHeight});
    shared_caption->setToolTip(page_text(kFlashTip));
    // Battery low's flash box is built here, in the group's first row under the shared caption
    // "Alert and Battery Low". Battery low's own row further down builds only its checks, its
    // music list and its time box.
    const int shared_flash = alert_controls(alert("battery_low")).flash_box;
    p_.txtMusicLen[shared_flash] =
        add_box(list_, frame, object_name({Ctl::txtMusicLen, shared_flash}), 3, {3660, 225, kBoxWidth, kBoxHeight});
    tell_screen_readers(p_.txtMusicLen[shared_flash], name_in_row(flash_row, shared_caption->text()),
                        page_text(kFlashTip));
    shared_caption->setBuddy(p_.txtMusicLen[shared_flash]);
    add_label(list_, frame, indexed("lblSecond", shared_flash), QCoreApplication::translate("Form1", "Second"),
              {4170, 270, 700, kLabelHeight});
    line(frame, 0, 630);

    // The capcode rows start 855, 840 and 840 apart. Each row has its extra checks 390 lower, its
    // music time box 360 lower and a rule 765 lower.
    static constexpr int kRowTop[kCapcodeSlots] = {705, 1560, 2400, 3240};
    for (const AlertRow& row : kAlertRows) {
      const int r = row.capcode_slot;
      // Rows without a capcode slot are skipped here; power on, out of range and battery low are
      // built by their own calls.
      if (r < 0) continue;
      const AlertControls& c = alert_controls(row);
      const int top = kRowTop[r];
      alert_row(frame, row, top, 1275, 7155, top - 45);
      check(frame, c.vibrate_then_beep, 1275, top + 390, 2300);
      // The tone check is still created and bound but is hidden from view.
      check(frame, c.tone_of_fun, 3660, top + 390, 2250)->hide();
      // The fourth row places its time box at 7350, while the other rows place it at 7335.
      length(frame, c.time_box, 6000, r == 3 ? 7350 : 7335, top + 360, 1250);
      line(frame, 1 + r, top + 765);
      if (r > 0) {  // the rows of capcodes 2 to 4 follow their capcode enable, which is clear at design
        for (int index : {c.vibrate, c.beep, c.flash, c.vibrate_then_beep, c.tone_of_fun})
          bound_.chk[index]->setEnabled(false);
        // Only the first capcode's row starts enabled.
        p_.cboMusicType[c.music_list]->setEnabled(false);
        p_.txtMusicLen[c.time_box]->setEnabled(false);
      }
    }

    const AlertRow& battery_low = alert("battery_low");
    // Battery low's row starts at 4095, below the last capcode row's rule at 3240 + 765 = 4005.
    alert_row(frame, battery_low, 4095, 1275, 7170, 4065);
    length(frame, alert_controls(battery_low).time_box, 6000, 7380, 4455, 1250);
  }

 private:
  ControlList& list_;
  BoundWidgets& bound_;
  MusicPage& p_;
  QString row_;  // the row label of the alert being built
};

}  // namespace

MusicPage build_music_page(QWidget* background, ControlList& controls, BoundWidgets& bound) {
  MusicPage p;
  p.page = add_control<QWidget>(controls, background, QStringLiteral("picSet3"), {288, 345, 8952, 6825});
  fill_background(p.page, kPageGrey);
  MusicPageBuilder builder(controls, bound, p);
  builder.power_on_and_out_of_range(p.page);
  builder.capcodes_and_battery_low(p.page);
  // Called last, once every control of the page exists.
  focus_follows_the_page(p.page);
  return p;
}

}  // namespace ktx37
