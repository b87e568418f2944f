#pragma once
// The image chooser of the rule editor: the image-open dialog with preview.
#include <optional>
#include <string>

class QWidget;

namespace dataui {

// The chosen image file as a cp932 path; none when cancelled or when the path has no cp932 form
// (the user is told).
std::optional<std::string> ChooseRuleImageFile(QWidget* parent);

} // namespace dataui
