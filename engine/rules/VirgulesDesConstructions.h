#pragma once
// The commas missing around a construction attached by a given function (a
// theme, an incidental element, a detached epithet, a construction put
// forward, a reported speech, a place before a date ...), each raised
// through the service SignaleVirgulesRequises with the reason that selects
// its message; all governed by the setting alerterVirgulesManquantes (0
// none, 1 the clear cases, 2 every case). Two of them also check an
// agreement or an invariable word on the same construction whatever the
// setting. Rules keyed by function, declared by the generated table of
// those rules (VerifieRencherissement, VerifieVirguleReprisePrecision,
// VerifieVirguleDevantAttribut, VerifieVirguleApresPause,
// VerifieVirguleTheme, VerifieVirguleRepriseSujet,
// VerifieVirguleExpressionEmotion, VerifieVirguleParticipiale,
// VerifieVirguleLieuDate, VerifieElementIncident,
// VerifieVirguleMiseEnEvidence, VerifieVirguleIncise,
// VerifieEpitheteDetachee).

#include "engine/rules/regles/ReglesDeFonctions.h"
