#include "pathogens/Lianqiuact.h"

void Lianqiuact::process(int /*currentallivecounts*/, const std::string& /*bygroup*/) {}
