/*
 * Builds picSet1, the main settings page, as a grey panel holding four frames and two rows, all
 * placed by twip rectangles. build_code_page makes the page and then each part in turn. Each part
 * adds its controls to the shared ControlList and stores the ones the window uses in the CodePage
 * being filled. Controls that hold pager bit fields are made with the bound helpers, which file
 * them in BoundWidgets by array index. Most labels take their caption from caption_of for their
 * control's id, become that control's buddy and give screen readers the same name, so a caption
 * and its spoken name come from one source.
 */
#include "ui/code_page.h"

#include <QCoreApplication>
#include <QPushButton>

#include "synth/freq_state.h"
#include "table/bands.h"
#include "table/fields.h"
#include "table/status_fields.h"
#include "ui/bound_widgets.h"
#include "ui/control_factory.h"
#include "ui/page_style.h"
#include "ui/screen_reader.h"

namespace ktx37 {

namespace {

// The page's own texts belong to the main window.
QString page_text(const char* text) { return QCoreApplication::translate("Form1", text); }

// The items of the table field under key, as display texts; field looks the key up in the field
// table.
QStringList items_of(std::string_view key) { return field_texts(field(key).items); }

void build_frequency_frame(CodePage& p, ControlList& list) {
  auto* frame = add_frame(list, p.page, QStringLiteral("Frame4"), QCoreApplication::translate("Form1", "Frequency"),
                          {435, 135, 8016, 1110});
  auto* range =
      add_label(list, frame, QStringLiteral("lblRange"), caption_of({Ctl::cboDefault}), {240, 330, 2030, 255});
  QStringList bands;
  // One entry per band number from 0 up to kBandCount - 1, so a list index is a band number.
  for (int b = 0; b < kBandCount; ++b) bands << field_text(band_text(b));
  p.cboDefault = add_list(list, frame, QStringLiteral("cboDefault"), bands, {2280, 285, 2100, 345});
  auto* freq = add_label(list, frame, QStringLiteral("lblFreq"), caption_of({Ctl::txtFreq}), {4430, 330, 2040, 255});
  p.txtFreq = add_box(list, frame, QStringLiteral("txtFreq"), 8, {6480, 285, 1100, 330});
  p.txtFreq->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The box starts with kStartFreqText and is right-aligned, so its digits end next to the "0Hz"
  // label.
  p.txtFreq->setText(QString::fromLatin1(kStartFreqText));
  tell_screen_readers(p.cboDefault, name_of_caption(caption_of({Ctl::cboDefault})));
  tell_screen_readers(p.txtFreq, name_of_caption(caption_of({Ctl::txtFreq})),
                      page_text(QT_TRANSLATE_NOOP("Form1", "The frequency in units of 10 Hz: 15300000 is 153 MHz")));
  // The label turns the box's units of 10 Hz into Hz: 15300000 followed by "0Hz" reads 153000000
  // Hz, which is 153 MHz.
  add_label(list, frame, QStringLiteral("lblHz"), QStringLiteral("0Hz"), {7600, 330, 380, 255});
  auto* baud = add_label(list, frame, QStringLiteral("lblBaud"), caption_of({Ctl::cboBaud}), {240, 735, 2600, 255});
  p.cboBaud = add_list(list, frame, QStringLiteral("cboBaud"), items_of("baud"), {2880, 690, 1400, 345});
  tell_screen_readers(p.cboBaud, name_of_caption(caption_of({Ctl::cboBaud})));
  // The labels are their controls' buddies: screen readers on Linux name a control by its label.
  range->setBuddy(p.cboDefault);
  freq->setBuddy(p.txtFreq);
  baud->setBuddy(p.cboBaud);
}

void build_capcode_frame(CodePage& p, ControlList& list, BoundWidgets& bound) {
  auto* frame = add_frame(list, p.page, QStringLiteral("Frame6"),
                          QCoreApplication::translate("Form1", "Capcode(Address)"), {435, 1440, 8016, 1965});
  // Tips by slot number, from the 1st capcode to the 4th; the label and the box of a slot share
  // one tip.
  static constexpr const char* kBoxTip[kCapcodeSlots] = {
      QT_TRANSLATE_NOOP("Form1", "Please input 1st Capcode( 7 Dec digits between 8 and 2097151 )"),
      QT_TRANSLATE_NOOP("Form1", "Please input 2nd Capcode( 7 Dec digits between 8 and 2097151 )"),
      QT_TRANSLATE_NOOP("Form1", "Please input 3rd Capcode( 7 Dec digits between 8 and 2097151 )"),
      QT_TRANSLATE_NOOP("Form1", "Please input 4th Capcode( 7 Dec digits between 8 and 2097151 )")};
  static constexpr const char* kEnableTip[kCapcodeSlots] = {
      QT_TRANSLATE_NOOP("Form1", "Enable or disable the 1st Capcode( address )"),
      QT_TRANSLATE_NOOP("Form1", "Enable or disable the 2nd Capcode( address )"),
      QT_TRANSLATE_NOOP("Form1", "Enable or disable the 3rd Capcode( address )"),
      QT_TRANSLATE_NOOP("Form1", "Enable or disable the 4th Capcode( address )")};
  // Design tops in twips for each slot's label and box; each label sits a little lower than its
  // box so their texts line up.
  static constexpr int kLabelTop[kCapcodeSlots] = {330, 749, 1162, 1560};
  static constexpr int kBoxTop[kCapcodeSlots] = {240, 665, 1090, 1515};
  for (int i = 0; i < kCapcodeSlots; ++i) {
    const ControlId box{Ctl::txtAddr, i};
    // The labels end at 2392, just short of the boxes at 2400. Slot 0 starts at 252 and is 2140
    // wide; slot 3 starts at 270 and is 2122 wide.
    const int label_left = i == 3 ? 270 : 252;
    // The labels are named Label1 with the indexes 4 to 7, one for each slot.
    auto* label = add_label(list, frame, indexed("Label1", 4 + i), caption_of(box),
                            {label_left, kLabelTop[i], 2392 - label_left, 255});  // up to the box
    label->setToolTip(page_text(kBoxTip[i]));
    p.txtAddr[i] = add_box(list, frame, object_name(box), 7, {2400, kBoxTop[i], 1032, 330});
    tell_screen_readers(p.txtAddr[i], name_of_caption(caption_of(box)), page_text(kBoxTip[i]));
    label->setBuddy(p.txtAddr[i]);
    auto* enable =
        add_bound_check(list, frame, bound, capcode_alert_controls(i).enable, {3550, kBoxTop[i] + 33, 2380, 264});
    enable->setToolTip(page_text(kEnableTip[i]));
  }
  // This looks up the check box registered by add_bound_check for slot 0, so that call must come
  // before this line.
  bound.chk[capcode_alert_controls(0).enable]->setEnabled(false);  // changeable only after Write Mode -> Modify Mode

  p.Command1 = add_control<QPushButton>(list, frame, QStringLiteral("Command1"), {6015, 263, 1500, 345});
  p.Command1->setText(QCoreApplication::translate("Form1", "Calculate..."));
  // Command1 uses 8.25-point MS Sans Serif, which QFont's size constructor cannot express; hence
  // setPointSizeF.
  QFont sans(QStringLiteral("MS Sans Serif"));
  sans.setPointSizeF(8.25);
  p.Command1->setFont(sans);
  p.Command1->setAccessibleDescription(
      page_text(QT_TRANSLATE_NOOP("Form1", "Works out the 1st capcode a number of automatic increases ahead")));
  p.chkAutoCalcG = add_check(list, frame, QStringLiteral("chkAutoCalcG"),
                             QCoreApplication::translate("Form1", "From 1st Capcode"), {5940, 724, 2040, 255});
  p.chkAutoCalcG->setFont(QFont(QStringLiteral("Tahoma"), 9));
  p.chkAutoCalcG->setAccessibleDescription(
      page_text(QT_TRANSLATE_NOOP("Form1", "The 2nd capcode follows the 1st: 1000000 more or less, plus 8")));
}

// A list of the status group with the label before it; the label's tool tip, if any, describes it.
QComboBox* status_list(QComboBox* list, QLabel* label, const char* tip = nullptr) {
  // Without a tip the description is empty and the label's tool tip is left untouched.
  const QString description = tip ? page_text(tip) : QString();
  if (tip) label->setToolTip(description);
  tell_screen_readers(list, name_of_caption(label->text()), description);
  label->setBuddy(list);
  return list;
}

void build_status_frame(CodePage& p, ControlList& list, BoundWidgets& bound) {
  auto* frame = add_frame(list, p.page, QStringLiteral("Frame2"), QCoreApplication::translate("Form1", "Status"),
                          {435, 3675, 8016, 1545});
  auto* orc = add_label(list, frame, QStringLiteral("lblORC"), caption_of({Ctl::cboORC}), {240, 330, 2300, 255});
  // cboORC and cboSLC are plain lists stored in the CodePage; the low-battery and polarity lists
  // below are bound and are reached only through bound.cbo by their field's index.
  p.cboORC = status_list(
      add_list(list, frame, QStringLiteral("cboORC"), items_of("status.out_of_range"), {2600, 285, 1400, 345}), orc,
      QT_TRANSLATE_NOOP("Form1",
                        "When out of range for the time selected,the Out-of-Range indicator displays on the pager LCD "
                        "and an alert is generated"));
  auto* slc = add_label(list, frame, QStringLiteral("lblSLC"), caption_of({Ctl::cboSLC}), {4200, 330, 2340, 255});
  p.cboSLC = status_list(
      add_list(list, frame, QStringLiteral("cboSLC"), items_of("status.sequential_lock_gap"), {6550, 285, 1300, 345}),
      slc,
      QT_TRANSLATE_NOOP("Form1",
                        "The pager ignores duplicate transmissions that occur within the selected "
                        "time period"));
  // The caption and the bound index both come from the table field's control, so the label and the
  // list refer to the same field.
  const Field& low_battery = field("status.low_battery_alert_gap");
  auto* battery =
      add_label(list, frame, QStringLiteral("lblLowBattery"), caption_of(low_battery.control), {240, 750, 2350, 255});
  status_list(add_bound_list(list, frame, bound, low_battery.control.index, field_texts(low_battery.items),
                             {2600, 705, 1400, 345}),
              battery,
              QT_TRANSLATE_NOOP("Form1",
                                "The pager emits an alert when it enters a low-battery contion for the selected time"));
  const Field& polarity = field("polarity");
  auto* polarity_label =
      add_label(list, frame, QStringLiteral("lblPolarity"), caption_of(polarity.control), {4200, 750, 2340, 255});
  status_list(
      add_bound_list(list, frame, bound, polarity.control.index, field_texts(polarity.items), {6550, 705, 1300, 345}),
      polarity_label);
  // The air-command check box is filed under its field's index, and only its tool tip is set here.
  add_bound_check(list, frame, bound, field("status.air_command_power_off").control.index, {240, 1140, 3300, 264})
      ->setToolTip(QCoreApplication::translate("Form1", "Enable to use air command to disable to receive message"));
}

void build_increase_frame(CodePage& p, ControlList& list) {
  auto* frame = add_frame(list, p.page, QStringLiteral("Frame5"),
                          QCoreApplication::translate("Form1", "Auto Increase After Write"), {435, 5460, 8016, 690});
  p.optAuto1 = add_check(list, frame, QStringLiteral("optAuto1"),
                         QCoreApplication::translate("Form1", "1st Capcode Auto Increase"), {90, 255, 3140, 264});
  p.optAuto1->setToolTip(QCoreApplication::translate("Form1", "1st capcode always increments by one after writed"));
  // Index 0 is a step of 1 and index 1 a step of 8.
  p.cboIncrease = add_list(list, frame, QStringLiteral("cboIncrease"), {QStringLiteral("1"), QStringLiteral("8")},
                           {3240, 210, 630, 345});
  tell_screen_readers(p.cboIncrease, QCoreApplication::translate("Form1", "Step of the 1st capcode"),
                      QCoreApplication::translate("Form1", "1 or 8: 8 keeps every pager in the same frame"));
  p.optAuto2 = add_check(list, frame, QStringLiteral("optAuto2"),
                         QCoreApplication::translate("Form1", "2rd Capcode Auto Increase"), {4785, 255, 3150, 264});
  p.optAuto2->setToolTip(QCoreApplication::translate("Form1", "2nd capcode always increments by one after writed"));
}

void build_pll_row(CodePage& p, ControlList& list) {
  // Child rectangles are relative to the row. Each value label starts empty and sits right after
  // its caption label.
  auto* row = add_control<QWidget>(list, p.page, QStringLiteral("picPLL"), {375, 6315, 6045, 288});
  add_label(list, row, QStringLiteral("lblPLLRCaption"), caption_of({Ctl::lblPLLR}), {0, 15, 1360, 255});
  p.lblPLLR = add_label(list, row, QStringLiteral("lblPLLR"), QString(), {1360, 15, 700, 255});
  add_label(list, row, QStringLiteral("lblPLLNCaption"), caption_of({Ctl::lblPLLN}), {2100, 15, 1360, 255});
  p.lblPLLN = add_label(list, row, QStringLiteral("lblPLLN"), QString(), {3460, 15, 700, 255});
  add_label(list, row, QStringLiteral("lblINCDCaption"), caption_of({Ctl::lblINCD}), {4200, 15, 550, 255});
  p.lblINCD = add_label(list, row, QStringLiteral("lblINCD"), QString(), {4750, 15, 380, 255});
  add_label(list, row, QStringLiteral("lblMUTLCaption"), caption_of({Ctl::lblMUTL}), {5150, 15, 550, 255});
  p.lblMUTL = add_label(list, row, QStringLiteral("lblMUTL"), QString(), {5700, 15, 345, 255});
}

void build_channel_row(CodePage& p, ControlList& list) {
  auto* row = add_control<QWidget>(list, p.page, QStringLiteral("picChannel"), {6600, 6270, 2160, 420});
  auto* caption =
      add_label(list, row, QStringLiteral("lblChannelCaption"), caption_of({Ctl::lblCHANNEL}), {0, 75, 900, 255});
  p.lblCHANNEL = add_label(list, row, QStringLiteral("lblCHANNEL"), QString(), {910, 75, 1250, 255});
  // The two spacing lists share one place over lblCHANNEL; the one in front is the one in use.
  p.cboChannel =
      add_list(list, row, QStringLiteral("cboChannel"),
               {QCoreApplication::translate("Form1", "1.25KHz"), QCoreApplication::translate("Form1", "6.25KHz")},
               {910, 30, 1250, 345});
  // Combo1 has the same rectangle as cboChannel and starts hidden, so cboChannel is the list in
  // front.
  p.Combo1 = add_list(list, row, QStringLiteral("Combo1"),
                      {QCoreApplication::translate("Form1", "5KHz"), QCoreApplication::translate("Form1", "6.25KHz"),
                       QCoreApplication::translate("Form1", "Auto")},
                      {910, 30, 1250, 345});
  p.Combo1->hide();
  for (QComboBox* spacing : {p.cboChannel, p.Combo1})
    tell_screen_readers(spacing, QCoreApplication::translate("Form1", "Channel spacing"));
  // Only cboChannel becomes the caption's buddy; the hidden Combo1 gets its name only from
  // tell_screen_readers.
  caption->setBuddy(p.cboChannel);
}

}  // namespace

CodePage build_code_page(QWidget* background, ControlList& controls, BoundWidgets& bound) {
  CodePage p;
  // The page is a child of the background; its grey fill covers the texture inside its rectangle.
  p.page = add_control<QWidget>(controls, background, QStringLiteral("picSet1"), {288, 345, 8952, 6825});
  fill_background(p.page, kPageGrey);
  build_frequency_frame(p, controls);
  build_capcode_frame(p, controls, bound);
  build_status_frame(p, controls, bound);
  build_increase_frame(p, controls);
  build_pll_row(p, controls);
  build_channel_row(p, controls);
  // Called last, once every child of the page exists.
  focus_follows_the_page(p.page);
  return p;
}

}  // namespace ktx37
