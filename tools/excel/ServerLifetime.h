#pragma once

// What keeps the server loaded: its automation objects and applications
// report when they come and go. Each form of the server gives these its own
// meaning: the local server's process (LocalServer.cpp) ends after them,
// the in-process library (InprocServer.cpp) lets itself be unloaded.
// All calls come in on the thread of the objects' apartment.
class ServerLifetime {
public:
  static void object_created();
  static void object_destroyed();
  static void application_started();
  static void application_quit();
  // An application was released without quitting: its objects alone keep
  // the server.
  static void application_released();
};
