#pragma once
// The screen edge of the cp932 rule: core text to QString and back, and messages from the Qt layers.
#include <QString>
#include <optional>
#include <string>

#include "platform/winTypes.h"

QString FromCp932(const std::string& cp932Text);
// Empty when the text holds a character that cp932 lacks.
std::optional<std::string> ToCp932(const QString& text);
// The one message for typed text that cp932 cannot hold (the text is refused, never altered).
void ShowUnencodableTextMessage();
// A message box through the message service, for UTF-8 text written in the Qt layers.
int AppMessageBox(const QString& text, UINT type = 0);
