#include "ui/music_page.h"

#include <QFrame>

#include "pager/alerts.h"
#include "table/binding.h"
#include "ui/bound_widgets.h"
#include "ui/control_factory.h"
#include "ui/page_style.h"

namespace ktx37 {

namespace {

constexpr const char* kFlashTip = "Please insert a number between 000 to 63 or 999 for continue.";
constexpr const char* kMusicTip = "Please insert a number between 000 to 127 or 999 for continue.";
constexpr int kBoxWidth = 450;
constexpr int kBoxHeight = 330;
constexpr int kCheckHeight = 264;
constexpr int kLabelHeight = 255;

// One alert's first row: the caption and the chkCtl indices of "Vibrate", "Beep" and "Flash", and
// its cboMusicType.
struct AlertRow {
  const char* label_name;
  const char* caption;
  int vibrate;
  int beep;
  int flash;
  int music_list;
};

class MusicPageBuilder {
 public:
  MusicPageBuilder(ControlList& list, BoundWidgets& bound, MusicPage& page) : list_(list), bound_(bound), p_(page) {}

  void row_label(QWidget* frame, const char* name, const char* text, int left, int top, int width = 1160) {
    auto* l = add_label(list_, frame, QString::fromLatin1(name), QString::fromLatin1(text), {left, top, width, kLabelHeight});
    QFont arial(QStringLiteral("Arial"), 9);
    l->setFont(arial);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kRowLabelPurple);
    l->setPalette(pal);
  }

  QCheckBox* check(QWidget* frame, int index, const char* text, int left, int top, int width = 1300) {
    return add_bound_check(list_, frame, bound_, index, QString::fromLatin1(text), {left, top, width, kCheckHeight});
  }

  // The first row of an alert: its purple caption, "Vibrate", "Beep" and "Flash", and its music type.
  void alert_row(QWidget* frame, const AlertRow& row, int top, int check_left, int music_left, int music_top) {
    row_label(frame, row.label_name, row.caption, 90, top + 15);
    check(frame, row.vibrate, "Vibrate", check_left, top);
    check(frame, row.beep, "Beep", check_left + 2385, top, 1100);
    check(frame, row.flash, "Flash", check_left + 3525, top, 1100);
    music_type(frame, row.music_list, 6000, music_left, music_top);
  }

  void music_type(QWidget* frame, int n, int label_left, int left, int top) {
    add_label(list_, frame, indexed("lblMusicType", n), QStringLiteral("Music Type"), {label_left, top + 60, 1130, kLabelHeight});
    auto* list = add_control<QComboBox>(list_, frame, indexed("cboMusicType", n), {left, top, 1365, 345});
    for (const MusicItem& item : music_items(n)) list->addItem(QString::fromLatin1(item.text), static_cast<int>(item.code));
    list->setCurrentIndex(-1);
    list->setProperty(kTagProperty, QString::fromStdString(music_tag(n)));
    p_.cboMusicType[n] = list;
  }

  // A length box with its caption before it and "Second" after it.
  void length(QWidget* frame, int box, const char* caption, int label_left, int left, int top, int label_width = 1310) {
    add_label(list_, frame, indexed(is_flash_length(box) ? "lblFlashLength" : "lblMusicTime", box), QString::fromLatin1(caption),
              {label_left, top + 45, label_width, kLabelHeight})
        ->setToolTip(QString::fromLatin1(is_flash_length(box) ? kFlashTip : kMusicTip));
    p_.txtMusicLen[box] = add_box(list_, frame, indexed("txtMusicLen", box), 3, {left, top, kBoxWidth, kBoxHeight});
    add_label(list_, frame, indexed("lblSecond", box), QStringLiteral("Second"), {left + kBoxWidth + 60, top + 45, 700, kLabelHeight});
  }

  void line(QWidget* frame, int index, int top) {
    auto* rule = add_control<QFrame>(list_, frame, indexed("Frame8", index), {120, top, 8385, 30});
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
  }

  void power_on_and_out_of_range(QWidget* page) {
    auto* frame = add_frame(list_, page, QStringLiteral("Frame3"), QStringLiteral("Power On && Out Of Range Alert"),
                            {150, 30, 8625, 1815});
    // Each alert: its first row, then its flash length and music time.
    const struct {
      AlertRow row;
      int top;
      int flash_box;
      int music_box;
    } alerts[] = {{{"lblPowerOn", "Power On:", 27, 28, 29, 0}, 225, 1, 2},
                  {{"lblOutOfRange", "Out Of Range", 0, 2, 1, 6}, 1050, 8, 9}};
    for (const auto& alert : alerts) {
      alert_row(frame, alert.row, alert.top, 1260, 7140, alert.top - 45);
      length(frame, alert.flash_box, "Flash Length", 1200, 2550, alert.top + 352, 1340);
      length(frame, alert.music_box, "Music Time", 6000, 7320, alert.top + 352, 1250);
    }
    line(frame, 6, 975);  // between the two alerts
  }

  void capcodes_and_battery_low(QWidget* page) {
    auto* frame = add_frame(list_, page, QStringLiteral("Frame1"), QStringLiteral("Capcode && Battery Low Alert"),
                            {150, 1890, 8625, 4845});
    row_label(frame, "lblFlashLengthRow", "Flash Length:", 90, 270);
    add_label(list_, frame, QStringLiteral("lblAlertAndBatteryLow"), QStringLiteral("Alert and Battery Low"),
              {1275, 270, 2340, kLabelHeight})
        ->setToolTip(QString::fromLatin1(kFlashTip));
    p_.txtMusicLen[0] = add_box(list_, frame, indexed("txtMusicLen", 0), 3, {3660, 225, kBoxWidth, kBoxHeight});
    add_label(list_, frame, indexed("lblSecond", 0), QStringLiteral("Second"), {4170, 270, 700, kLabelHeight});
    line(frame, 0, 630);

    static constexpr int kRowTop[4] = {705, 1560, 2400, 3240};
    static constexpr const char* kRowName[4] = {"lblCapcodeRow_1", "lblCapcodeRow_2", "lblCapcodeRow_3", "lblCapcodeRow_4"};
    static constexpr const char* kRowText[4] = {"Capcode #1:", "Capcode #2:", "Capcode #3:", "Capcode #4:"};
    for (int r = 0; r < 4; ++r) {
      const int top = kRowTop[r];
      alert_row(frame, {kRowName[r], kRowText[r], row_vibrate(r), row_beep(r), row_flash(r), 2 + r}, top, 1275, 7155,
                top - 45);
      check(frame, row_vtb(r), "Vibrate Then Beep", 1275, top + 390, 2300);
      check(frame, row_tone_fun(r), "Tone Of Fun. Bit", 3660, top + 390, 2250)->hide();
      length(frame, 4 + r, "Music Time", 6000, r == 3 ? 7350 : 7335, top + 360, 1250);
      line(frame, 1 + r, top + 765);
      if (r > 0) {  // the rows of capcodes 2 to 4 follow their capcode enable, which is clear at design
        for (int index : {row_vibrate(r), row_beep(r), row_flash(r), row_vtb(r), row_tone_fun(r)})
          bound_.chk[index]->setEnabled(false);
        p_.cboMusicType[2 + r]->setEnabled(false);
        p_.txtMusicLen[4 + r]->setEnabled(false);
      }
    }

    alert_row(frame, {"lblBatteryLow", "Battery  Low:", 30, 31, 32, 1}, 4095, 1275, 7170, 4065);
    length(frame, 3, "Music Time", 6000, 7380, 4455, 1250);
  }

 private:
  ControlList& list_;
  BoundWidgets& bound_;
  MusicPage& p_;
};

}  // namespace

MusicPage build_music_page(QWidget* background, ControlList& controls, BoundWidgets& bound) {
  MusicPage p;
  p.page = add_control<QWidget>(controls, background, QStringLiteral("picSet3"), {288, 345, 8952, 6825});
  fill_background(p.page, kPageGrey);
  MusicPageBuilder builder(controls, bound, p);
  builder.power_on_and_out_of_range(p.page);
  builder.capcodes_and_battery_low(p.page);
  return p;
}

}  // namespace ktx37
