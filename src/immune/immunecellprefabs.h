#pragma once

#include "platform/core/Component.h"

/// The immune cell templates on "Prefabcontainer". Its entries arrive with immune production.
class immunecellprefabs : public vt::Component {};
