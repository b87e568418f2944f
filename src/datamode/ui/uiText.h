#pragma once
// The message for typed text that cp932 cannot hold (the text is refused, never altered).

namespace dataui {

void ShowUnrepresentableText();

} // namespace dataui
