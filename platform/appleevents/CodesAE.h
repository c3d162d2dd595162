#pragma once
// The codes of the event layer: error numbers, send modes, time-outs and the
// keywords of events, records and object specifiers.

#include <cstdint>

#include "platform/sys/CodesQuatreCar.h"

namespace plat {

// Failures are thrown, and answered, as signed 16-bit error numbers.
using OSErr = int16_t;

inline constexpr OSErr noErr = 0;
inline constexpr OSErr memFullErr = -108;
inline constexpr OSErr procNotFound = -600;       // no such process, or it has no event port
inline constexpr OSErr connectionInvalid = -609;  // the target went away
inline constexpr OSErr errAECoercionFail = -1700;
inline constexpr OSErr errAEDescNotFound = -1701;
inline constexpr OSErr errAENotAEDesc = -1704;
inline constexpr OSErr errAEEventNotHandled = -1708;
inline constexpr OSErr errAETimeout = -1712;
inline constexpr OSErr errAEUnknownAddressType = -1716;
inline constexpr OSErr errAEEventFailed = -10000;

// Send modes.
inline constexpr int32_t kAENoReply = 1;
inline constexpr int32_t kAEWaitReply = 3;
inline constexpr int32_t kAENeverInteract = 16;
// Time-outs in ticks: the default (60 s here) and none at all.
inline constexpr int32_t kAEDefaultTimeout = -1;
inline constexpr int32_t kNoTimeOut = -2;

// The current process, as a serial number (0, 2).
inline constexpr uint32_t kCurrentProcess = 2;

// Descriptor types.
inline constexpr OSType typeNull = CodeQuatreCar("null");
inline constexpr OSType typeWildCard = CodeQuatreCar("****");
inline constexpr OSType typeAEList = CodeQuatreCar("list");
inline constexpr OSType typeAERecord = CodeQuatreCar("reco");
inline constexpr OSType typeAppleEvent = CodeQuatreCar("aevt");
inline constexpr OSType typeObjectSpecifier = CodeQuatreCar("obj ");
inline constexpr OSType typeRangeDescriptor = CodeQuatreCar("rang");
inline constexpr OSType typeSInt16 = CodeQuatreCar("shor");
inline constexpr OSType typeSInt32 = CodeQuatreCar("long");
inline constexpr OSType typeBoolean = CodeQuatreCar("bool");
inline constexpr OSType typeTrue = CodeQuatreCar("true");
inline constexpr OSType typeFalse = CodeQuatreCar("fals");
inline constexpr OSType typeType = CodeQuatreCar("type");
inline constexpr OSType typeEnumerated = CodeQuatreCar("enum");
inline constexpr OSType typeAbsoluteOrdinal = CodeQuatreCar("abso");
inline constexpr OSType typeChar = CodeQuatreCar("TEXT");
inline constexpr OSType typeUTF8Text = CodeQuatreCar("utf8");
inline constexpr OSType typeUnicodeText = CodeQuatreCar("utxt");
inline constexpr OSType typeUTF16ExternalRepresentation = CodeQuatreCar("ut16");
inline constexpr OSType typeProcessSerialNumber = CodeQuatreCar("psn ");
inline constexpr OSType typeApplSignature = CodeQuatreCar("sign");
inline constexpr OSType typeVersion = CodeQuatreCar("vers");
inline constexpr OSType typeMachPort = CodeQuatreCar("port");

// Event attributes.
inline constexpr OSType keyEventClassAttr = CodeQuatreCar("evcl");
inline constexpr OSType keyEventIDAttr = CodeQuatreCar("evid");
inline constexpr OSType keyReturnIDAttr = CodeQuatreCar("rtid");
inline constexpr OSType keyTransactionIDAttr = CodeQuatreCar("tran");
inline constexpr OSType keyAddressAttr = CodeQuatreCar("addr");
inline constexpr OSType keyReplyPortAttr = CodeQuatreCar("repp");
// Parameters.
inline constexpr OSType keyDirectObject = CodeQuatreCar("----");
inline constexpr OSType keyErrorNumber = CodeQuatreCar("errn");
inline constexpr OSType keyErrorString = CodeQuatreCar("errs");
// Object specifiers.
inline constexpr OSType keyAEDesiredClass = CodeQuatreCar("want");
inline constexpr OSType keyAEContainer = CodeQuatreCar("from");
inline constexpr OSType keyAEKeyForm = CodeQuatreCar("form");
inline constexpr OSType keyAEKeyData = CodeQuatreCar("seld");
inline constexpr OSType keyAERangeStart = CodeQuatreCar("star");
inline constexpr OSType keyAERangeStop = CodeQuatreCar("stop");
inline constexpr OSType formPropertyID = CodeQuatreCar("prop");
inline constexpr OSType formName = CodeQuatreCar("name");
inline constexpr OSType formAbsolutePosition = CodeQuatreCar("indx");
inline constexpr OSType formRange = CodeQuatreCar("rang");
inline constexpr OSType cProperty = CodeQuatreCar("prop");
inline constexpr OSType kAEAll = CodeQuatreCar("all ");
inline constexpr OSType kAEFirst = CodeQuatreCar("firs");
inline constexpr OSType kAELast = CodeQuatreCar("last");
// The reply event.
inline constexpr OSType kCoreEventClass = CodeQuatreCar("aevt");
inline constexpr OSType kAEAnswer = CodeQuatreCar("ansr");

}  // namespace plat
