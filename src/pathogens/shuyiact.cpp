#include "pathogens/shuyiact.h"

void shuyiact::process(int /*currentallivecounts*/, const std::string& /*bygroup*/) {}
