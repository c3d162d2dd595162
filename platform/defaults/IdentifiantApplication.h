#pragma once
// The application identifier: it names the preferences domain under which
// the settings are stored, and the ports of the thread messengers.

inline constexpr const char* kIdentifiantApplication = "ca.quorel.Elvorin";
