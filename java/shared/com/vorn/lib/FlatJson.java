package com.vorn.lib;

import java.util.LinkedHashMap;
import java.util.Map;

/**
 * The JSON the app and the Java layer exchange: a flat object of text members, in the order
 * written (the app's event data, the referral data).
 */
public final class FlatJson {
    private FlatJson() {}

    public static String Write(Map<String, String> members) {
        StringBuilder out = new StringBuilder("{");
        boolean first = true;
        for (Map.Entry<String, String> member : members.entrySet()) {
            if (!first) {
                out.append(',');
            }
            first = false;
            WriteText(out, member.getKey());
            out.append(':');
            if (member.getValue() == null) {
                out.append("null");
            } else {
                WriteText(out, member.getValue());
            }
        }
        return out.append('}').toString();
    }

    /**
     * The members of a flat object, a null value kept as null; null when the text is not such an
     * object (a nested value, a number, a syntax error).
     */
    public static Map<String, String> Read(String json) {
        if (json == null) {
            return null;
        }
        Reader reader = new Reader(json);
        try {
            return reader.Object();
        } catch (IllegalArgumentException e) {
            return null;
        }
    }

    private static void WriteText(StringBuilder out, String text) {
        out.append('"');
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            switch (c) {
                case '"':
                    out.append("\\\"");
                    break;
                case '\\':
                    out.append("\\\\");
                    break;
                case '\n':
                    out.append("\\n");
                    break;
                case '\r':
                    out.append("\\r");
                    break;
                case '\t':
                    out.append("\\t");
                    break;
                default:
                    if (c < 0x20) {
                        out.append(String.format("\\u%04x", (int) c));
                    } else {
                        out.append(c);
                    }
            }
        }
        out.append('"');
    }

    private static final class Reader {
        private final String text;
        private int at;

        Reader(String text) {
            this.text = text;
        }

        Map<String, String> Object() {
            Map<String, String> members = new LinkedHashMap<>();
            Expect('{');
            if (Peek() == '}') {
                ++at;
                End();
                return members;
            }
            while (true) {
                String name = Text();
                Expect(':');
                String value;
                if (text.startsWith("null", Skip())) {
                    at += 4;
                    value = null;
                } else {
                    value = Text();
                }
                members.put(name, value);
                char next = Peek();
                ++at;
                if (next == '}') {
                    End();
                    return members;
                }
                if (next != ',') {
                    throw new IllegalArgumentException("expected , or }");
                }
            }
        }

        private String Text() {
            Expect('"');
            StringBuilder out = new StringBuilder();
            while (true) {
                char c = Next();
                if (c == '"') {
                    return out.toString();
                }
                if (c < 0x20) {
                    throw new IllegalArgumentException("control character in a text");
                }
                if (c != '\\') {
                    out.append(c);
                    continue;
                }
                char escaped = Next();
                switch (escaped) {
                    case '"':
                    case '\\':
                    case '/':
                        out.append(escaped);
                        break;
                    case 'b':
                        out.append('\b');
                        break;
                    case 'f':
                        out.append('\f');
                        break;
                    case 'n':
                        out.append('\n');
                        break;
                    case 'r':
                        out.append('\r');
                        break;
                    case 't':
                        out.append('\t');
                        break;
                    case 'u':
                        if (at + 4 > text.length()) {
                            throw new IllegalArgumentException("short \\u escape");
                        }
                        try {
                            out.append((char) Integer.parseInt(text.substring(at, at + 4), 16));
                        } catch (NumberFormatException e) {
                            throw new IllegalArgumentException("bad \\u escape");
                        }
                        at += 4;
                        break;
                    default:
                        throw new IllegalArgumentException("unknown escape");
                }
            }
        }

        private int Skip() {
            while (at < text.length() && " \t\n\r".indexOf(text.charAt(at)) >= 0) {
                ++at;
            }
            return at;
        }

        private char Peek() {
            Skip();
            if (at >= text.length()) {
                throw new IllegalArgumentException("unexpected end");
            }
            return text.charAt(at);
        }

        private char Next() {
            if (at >= text.length()) {
                throw new IllegalArgumentException("unexpected end");
            }
            return text.charAt(at++);
        }

        private void Expect(char c) {
            if (Peek() != c) {
                throw new IllegalArgumentException("expected " + c);
            }
            ++at;
        }

        private void End() {
            if (Skip() != text.length()) {
                throw new IllegalArgumentException("text after the object");
            }
        }
    }
}
