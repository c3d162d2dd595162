#pragma once
// Settings tests that a rule may force open: the bool given by the rule
// holds the group open whatever the writer's profile says.

// True when `force` is set; otherwise a native writer at skill level 0.
// (Named PermetRemarquesFamilieres elsewhere: the familiar-usage remarks.)
bool ForceOuFrancophoneHabilete0(bool force);
// True when `force` is set; otherwise PermetReglesNiveau1.
bool ForceOuPermetReglesNiveau1(bool force);
