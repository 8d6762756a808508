#pragma once
// The remark of a declaration's command line, as the declaration converter makes it from a page:
// the description cell, the heading "返回值" and the return value cell with their spaces removed,
// a "。" put in front of every "返回值" and one more appended. What keeps it reading as prose.
#include <string>

namespace velmora::docgen {

// The description as its page cell shows it: without the "。" that ends the author's last
// sentence, since the converter ends that sentence itself when it makes the remark.
std::string WithoutFinalFullStop(const std::string& description);

// The rule that the remark of `declaration` (the converter's output) breaks, or the empty text
// when it reads cleanly: the remark holds "返回值" once only, the heading's, and no "。" directly
// follows a punctuation mark.
std::string RemarkProblem(const std::string& declaration);

}  // namespace velmora::docgen
