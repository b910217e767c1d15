#include "pathogens/Putaoact.h"

void Putaoact::process(int /*currentallivecounts*/, const std::string& /*bygroup*/) {}
