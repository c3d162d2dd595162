/*
 * Turns plain values into event descriptors, with each constructor and its matching assignment
 * using the same conversion. Assignment replaces the whole descriptor, type included, so one
 * object may hold a string and later an integer.
 */
#include "connectors/core/StAEDescriptor.h"

namespace {

// The first byte is the length: 3, 'a', 'b', 'c' gives the three characters abc, and no terminator
// is needed. A null pointer gives an empty text descriptor, not a 'null' one.
AEDesc DeChainePascal(const unsigned char* p)
{
    if (p == nullptr) return AEDesc(plat::typeChar, nullptr, 0);
    return AEDesc(plat::typeChar, p + 1, p[0]);
}

}  // namespace

StAEDescriptor::StAEDescriptor(const unsigned char* chainePascal) : mDesc(DeChainePascal(chainePascal)) {}
StAEDescriptor::StAEDescriptor(plat::OSType type) : mDesc(AEDesc::Code(plat::typeType, type)) {}
StAEDescriptor::StAEDescriptor(int32_t valeur) : mDesc(AEDesc::Entier32(valeur)) {}
StAEDescriptor::StAEDescriptor(int16_t valeur) : mDesc(AEDesc::Entier16(valeur)) {}
StAEDescriptor::StAEDescriptor(bool valeur) : mDesc(AEDesc::Booleen(valeur)) {}

StAEDescriptor& StAEDescriptor::operator=(const StAEDescriptor& autre)
{
    if (this != &autre) mDesc = autre.mDesc;
    return *this;
}

StAEDescriptor& StAEDescriptor::operator=(const AEDesc& desc)
{
    // The conversion operators expose mDesc itself, so the argument can be this very member.
    if (&mDesc != &desc) mDesc = desc;
    return *this;
}

StAEDescriptor& StAEDescriptor::operator=(const unsigned char* chainePascal)
{
    mDesc = DeChainePascal(chainePascal);
    return *this;
}

StAEDescriptor& StAEDescriptor::operator=(plat::OSType type)
{
    mDesc = AEDesc::Code(plat::typeType, type);
    return *this;
}

StAEDescriptor& StAEDescriptor::operator=(int32_t valeur)
{
    mDesc = AEDesc::Entier32(valeur);
    return *this;
}

StAEDescriptor& StAEDescriptor::operator=(int16_t valeur)
{
    mDesc = AEDesc::Entier16(valeur);
    return *this;
}

StAEDescriptor& StAEDescriptor::operator=(bool valeur)
{
    mDesc = AEDesc::Booleen(valeur);
    return *this;
}
