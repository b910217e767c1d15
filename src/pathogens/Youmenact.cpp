#include "pathogens/Youmenact.h"

void Youmenact::process(int /*currentallivecounts*/, const std::string& /*bygroup*/) {}
