#pragma once
// The folders and programs a test program reads by name (korv_test_path in
// cmake/Korvellin.cmake). Their values live in one generated source of the program,
// so no compile flag carries the checkout's absolute path.
const char* korvTestPath(const char* name);
