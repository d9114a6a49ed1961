#include "icontext.h"

IContext::IContext(QObject *parent)
    : QObject(parent)
{
}

IContext::~IContext() = default;
