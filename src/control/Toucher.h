#pragma once

#include "platform/core/Component.h"

/// The long-press selection circle on "Toucher". Its gestures arrive with unit selection.
class Toucher : public vt::Component {};
