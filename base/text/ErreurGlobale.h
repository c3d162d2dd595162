#pragma once
// The error numbers of the file layer and of start-up: an operation that can
// fail sets gNoErr to its number (an index of the stored alert messages) for
// the time it works and back to 0 afterwards; a caller that catches a failure
// and finds gNoErr not 0 shows that stored message (MessageErreurGlobale).
//
// They describe the operation in progress on the calling thread, so each
// thread has its own pair.

inline thread_local int gNoErr = 0;
inline thread_local int gNoSousErr = 0;

// Numbers set by the file layer.
inline constexpr int kErrInitialisation = 28;
inline constexpr int kErrCreationFichier = 34;
inline constexpr int kErrOuvertureFichier = 35;
inline constexpr int kErrEcritureFichier = 37;
inline constexpr int kErrLectureFichier = 38;
inline constexpr int kErrRemplacementFichier = 84;
