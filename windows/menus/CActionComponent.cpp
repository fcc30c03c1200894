#include "windows/menus/CActionComponent.h"

CActionComponent::~CActionComponent() = default;
