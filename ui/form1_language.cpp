// Help > Language: the language of the windows, kept in the window's settings. The window is
// built in its language at start-up; a new choice shows when the programmer starts again.

#include <QActionGroup>
#include <QMenu>

#include "table/translatable.h"
#include "ui/form1.h"
#include "ui/language.h"

namespace ktx37 {

namespace {
constexpr const char* kMsgLanguageAtRestart =
    KTX37_TRANSLATABLE("Message", "The programmer shows the language chosen when it is started again.");
}

void Form1::build_language_menu(QMenu* help) {
  QMenu* languages = help->addMenu(tr("Language"));
  languages->setObjectName(QStringLiteral("mnuLanguage"));
  auto* group = new QActionGroup(languages);
  const Language stored = stored_language();
  for (const LanguageOption& option : kLanguageOptions) {
    const bool system = option.language == Language::System;
    // The languages by their own names, so that an operator finds theirs in any language.
    QAction* action = languages->addAction(system ? tr("System") : QString::fromUtf8(option.name));
    action->setObjectName(QStringLiteral("mnuLanguage_") +
                          (system ? QStringLiteral("system") : QString::fromLatin1(option.code)));
    action->setCheckable(true);
    action->setChecked(option.language == stored);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, language = option.language] {
      if (language == stored_language()) return;
      store_language(language);
      if (shown_language(language) != language_in_use()) messenger_.tell(kMsgLanguageAtRestart);
    });
  }
}

}  // namespace ktx37
