/*
 * Appends text to a caller's buffer as a JSON literal, byte by byte; JsonString does the same into
 * a fresh string.
 */
#include "text/JsonString.h"

void AppendJsonString(std::string& json, std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  json += '"';
  // Unsigned, so that UTF-8 bytes from 0x80 up stay above 0x20.
  for (const unsigned char c : text) {
    switch (c) {
      case '"': json += "\\\""; break;
      case '\\': json += "\\\\"; break;
      case '\n': json += "\\n"; break;
      case '\r': json += "\\r"; break;
      case '\t': json += "\\t"; break;
      default:
        if (c < 0x20) {
          json += "\\u00";
          json += kHex[c >> 4];
          json += kHex[c & 0xF];
        } else {
          json += char(c);
        }
    }
  }
  json += '"';
}

std::string JsonString(std::string_view text) {
  std::string json;
  AppendJsonString(json, text);
  return json;
}
