#pragma once

#include "platform/core/Component.h"

/// The immune cell panel and economy display on "thecell", the parent of every immune cell.
/// Its panel and income cycle arrive with the immune cell panel.
class Thecelltable : public vt::Component {};
