/*
 * Builds the fixed-character dialog in code, fills it from GenerationCharSettings, and on OK or
 * Cancel writes the setting back and closes the dialog. The handlers reach every widget again by
 * its GBK object name through forms:: calls, so the names given here must match the control names
 * those calls use. OK starts from the stored fields and overwrites only the flags and the chosen
 * character. It then stores them and recolours the main window's label, while Cancel clears
 * anyFixed alone.
 */
#include "ui/generation/generation_char_window.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/generation_char_window_controls.h"
#include "controls/main_window_controls.h"
#include "engine/generation/generation_char_settings.h"
#include "frame/show_message.h"
#include "frame/text_spaces.h"
#include "platform/forms.h"
#include "platform/message_box.h"
#include "widgets/control_lookup.h"
#include "platform/qt_text.h"
#include "ui/generation/generation_control_texts.h"
#include "ui/texts.h"
#include "ui/widget_factory.h"

namespace {

using namespace generation_char_controls;

QFrame* Divider() {
  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QLineEdit* CharBox(const std::string& name, const char16_t* text) {
  auto* box = new QLineEdit(QString::fromUtf16(text));
  box->setObjectName(platform::FromGbk(name));
  box->setFixedWidth(60);
  return box;
}

QWidget* CharRow(QRadioButton* radio, QLineEdit* box, const char16_t* hint) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(radio);
  layout->addWidget(box);
  layout->addWidget(new QLabel(QString::fromUtf16(hint)));
  layout->addStretch();
  return row;
}

// The dialog is looked up by object name on each call; when none exists, CloseWindow does nothing.
QWidget* Window() { return widgets::FindWindowByName(platform::FromGbk(kGenerationCharWindow)); }

void CloseWindow() {
  if (QWidget* window = Window()) window->close();
}

// The label shows red (255, 0, 0) while a character is set, else grey.
void ColourLabel(bool any_fixed) {
  auto* label = widgets::FindControlAs<QLabel>(platform::FromGbk(main_controls::kMainWindow),
                                                platform::FromGbk(main_controls::kGenerationCharLabel));
  // With no such label on the main window, no colour is set.
  if (label == nullptr) return;
  label->setStyleSheet(any_fixed ? QStringLiteral("color: rgb(255, 0, 0);") : QStringLiteral("color: rgb(96, 96, 96);"));
}

bool Selected(const std::string& radio) { return forms::IsChecked(kGenerationCharWindow, radio); }

}  // namespace

void ResetGenerationCharacter() { GenerationCharSettings.SetAnyFixed(0); }

void OnGenerationCharLabelReleased() {
  QWidget* owner = widgets::FindWindowByName(platform::FromGbk(main_controls::kMainWindow));
  auto* window = new QDialog(owner);
  window->setObjectName(platform::FromGbk(kGenerationCharWindow));
  window->setWindowTitle(QStringLiteral(u"设置辈份窗口-只在使用《高分起名》模式时有效"));
  // The dialog is deleted once it is closed, so every release of the label builds a fresh one with
  // the default texts. Modality blocks the other windows, but show() still returns at once.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::ApplicationModal);
  window->resize(498, 257);

  auto* none = NamedRadio(kNoFixedCharRadio, QStringLiteral(u"不设置辈份"));
  auto* second = NamedRadio(kSecondCharRadio, QStringLiteral(u"第  二  个字设定为"));
  auto* third = NamedRadio(kThirdCharRadio, QStringLiteral(u"第  三  个字设定为"));
  // This is the default until OnGenerationCharWindowCreated applies the stored setting.
  none->setChecked(true);
  // The group, owned by the dialog, keeps the three choices mutually exclusive, so checking one
  // choice unchecks the other two.
  auto* group = new QButtonGroup(window);
  for (QRadioButton* radio : {none, second, third}) group->addButton(radio);

  auto* buttons = new QWidget;
  auto* button_layout = new QHBoxLayout(buttons);
  button_layout->setContentsMargins(0, 0, 0, 0);
  button_layout->addStretch();
  button_layout->addWidget(NamedButton(kOkButton, QStringLiteral(u"确定"), &OnGenerationCharOkClicked));
  button_layout->addWidget(
      NamedButton(kCancelButton, QStringLiteral(u"取消"), &OnGenerationCharCancelClicked));

  auto* layout = new QVBoxLayout(window);
  layout->addWidget(new QLabel(QStringLiteral(u"设置后生成名字较少,且很难取得高分名字")));
  layout->addWidget(none);
  layout->addWidget(Divider());
  // The sample characters 志 and 强 stay in a box unless a stored character for that position
  // replaces them.
  layout->addWidget(CharRow(second, CharBox(kSecondCharBox, u"志"), u"例如:李志强,志是第二个字"));
  layout->addWidget(Divider());
  layout->addWidget(CharRow(third, CharBox(kThirdCharBox, u"强"), u"例如:李志强,强是第三个字"));
  layout->addWidget(Divider());
  layout->addWidget(buttons);

  // This runs only after every named control is in the dialog's layout, because the created
  // handler finds the controls by name.
  OnGenerationCharWindowCreated();
  window->show();
}

void OnGenerationCharWindowCreated() {
  const FixedCharFields fields = GenerationCharSettings.Get();
  if (fields.anyFixed == 0) forms::SetChecked(kGenerationCharWindow, kNoFixedCharRadio, true);
  // For example, with anyFixed 1 and secondCharFixed 1, the second choice is checked and shows
  // secondChar, while the third box keeps 强.
  if (fields.secondCharFixed == 1) {
    forms::SetChecked(kGenerationCharWindow, kSecondCharRadio, true);
    forms::SetText(kGenerationCharWindow, kSecondCharBox, fields.secondChar);
  }
  if (fields.thirdCharFixed == 1) {
    forms::SetChecked(kGenerationCharWindow, kThirdCharRadio, true);
    forms::SetText(kGenerationCharWindow, kThirdCharBox, fields.thirdChar);
  }
}

void OnGenerationCharOkClicked() {
  // Starting from the stored fields keeps the character of a position that is not chosen; choosing
  // no character clears only the three flags, and secondChar and thirdChar stay.
  FixedCharFields fields = GenerationCharSettings.Get();
  if (Selected(kNoFixedCharRadio)) {
    fields.anyFixed = 0;
    fields.secondCharFixed = 0;
    fields.thirdCharFixed = 0;
  } else if (Selected(kSecondCharRadio)) {
    const std::string text = TrimName(forms::GetText(kGenerationCharWindow, kSecondCharBox));
    // The handler returns before anything is stored, so the settings stay as they were and the
    // dialog stays open for another try.
    if (text.empty()) {
      ShowMessage(control_texts::kEnterSecondChar, platform::kMbOk | platform::kMbIconWarning,
                  control_texts::kHintTitle);
      return;
    }
    fields.anyFixed = 1;
    fields.secondCharFixed = 1;
    fields.thirdCharFixed = 0;
    fields.secondChar = text;
  } else if (Selected(kThirdCharRadio)) {
    const std::string text = TrimName(forms::GetText(kGenerationCharWindow, kThirdCharBox));
    if (text.empty()) {
      ShowMessage(control_texts::kEnterThirdChar, platform::kMbOk | platform::kMbIconWarning,
                  control_texts::kHintTitle);
      return;
    }
    fields.anyFixed = 1;
    fields.secondCharFixed = 0;
    fields.thirdCharFixed = 1;
    fields.thirdChar = text;
  }
  GenerationCharSettings.Set(fields);
  // The colour follows the new anyFixed: red when a character was stored, grey when none was
  // chosen.
  ColourLabel(fields.anyFixed == 1);
  CloseWindow();
}

void OnGenerationCharCancelClicked() {
  // The dialog is reset to no character even though it closes at once.
  forms::SetChecked(kGenerationCharWindow, kNoFixedCharRadio, true);
  // Only anyFixed is cleared; the position flags, the stored characters and the label's colour are
  // kept.
  GenerationCharSettings.SetAnyFixed(0);
  CloseWindow();
}
