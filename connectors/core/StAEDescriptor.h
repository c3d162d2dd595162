#pragma once
// An owned event descriptor: it starts as 'null' and lets go of its data
// when destroyed or emptied. Built at once from a value: a length-prefixed
// string ('TEXT', the characters after the length byte), a type code
// ('type'), a 32-bit integer ('long'), a 16-bit integer ('shor') or a
// boolean ('bool'); each has a matching assignment.

#include <cstdint>

#include "platform/appleevents/DescripteurAE.h"

using AEDesc = plat::DescripteurAE;
using AppleEvent = plat::DescripteurAE;
using AEDescList = plat::DescripteurAE;
using AERecord = plat::DescripteurAE;
using DescType = plat::OSType;
using AEKeyword = plat::OSType;
using AEEventClass = plat::OSType;
using AEEventID = plat::OSType;
using OSErr = plat::OSErr;

class StAEDescriptor {
public:
    StAEDescriptor() = default;
    explicit StAEDescriptor(const unsigned char* chainePascal);
    explicit StAEDescriptor(plat::OSType type);
    explicit StAEDescriptor(int32_t valeur);
    explicit StAEDescriptor(int16_t valeur);
    explicit StAEDescriptor(bool valeur);
    StAEDescriptor(const StAEDescriptor& autre) = default;
    explicit StAEDescriptor(const AEDesc& desc) : mDesc(desc) {}

    StAEDescriptor& operator=(const StAEDescriptor& autre);
    StAEDescriptor& operator=(const AEDesc& desc);
    StAEDescriptor& operator=(const unsigned char* chainePascal);
    StAEDescriptor& operator=(plat::OSType type);
    StAEDescriptor& operator=(int32_t valeur);
    StAEDescriptor& operator=(int16_t valeur);
    StAEDescriptor& operator=(bool valeur);

    // Sets 'null' without letting go of anything (the data is elsewhere).
    void InitToNull() { mDesc = AEDesc(); }
    // Lets go of the data and becomes 'null'.
    void Vide() { mDesc = AEDesc(); }

    operator const AEDesc&() const { return mDesc; }
    operator AEDesc&() { return mDesc; }
    DescType Type() const { return mDesc.Type(); }

    AEDesc mDesc;
};
