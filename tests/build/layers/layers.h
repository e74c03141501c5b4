/*
 * Declares the layers' functions, of which hidden alone goes without the API mark.
 */
#pragma once

/* Keeps a function exported even under -fvisibility=hidden. */
#define API __attribute__((visibility("default")))

API int low();
API int left();
API int right();
API int top();
int hidden();
