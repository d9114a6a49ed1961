#include "ihskin.h"

#include "skinmanager.h"

#include <cstring>

IHSkin::IHSkin() = default;

// A copy is a new view: it is not registered.
IHSkin::IHSkin(const IHSkin &)
{
}

IHSkin &IHSkin::operator=(const IHSkin &)
{
    return *this;
}

IHSkin::~IHSkin()
{
    SkinManager::forgetView(this);
}

void *IHSkin::metaCast(IHSkin *skin, const char *name)
{
    if (!skin || !name)
        return nullptr;
    if (std::strcmp(name, "IHSkin") == 0 || std::strcmp(name, VX_IHSKIN_IID) == 0)
        return skin;
    return nullptr;
}
