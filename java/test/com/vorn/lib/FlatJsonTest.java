package com.vorn.lib;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertNull;

import java.util.LinkedHashMap;
import java.util.Map;
import org.junit.Test;

public class FlatJsonTest {
    private static Map<String, String> Members(String... pairs) {
        Map<String, String> members = new LinkedHashMap<>();
        for (int i = 0; i < pairs.length; i += 2) {
            members.put(pairs[i], pairs[i + 1]);
        }
        return members;
    }

    @Test
    public void WritesMembersInOrderWithoutBlanks() {
        assertEquals("{}", FlatJson.Write(Members()));
        assertEquals("{\"name\":\"GunView\"}", FlatJson.Write(Members("name", "GunView")));
        assertEquals("{\"b\":\"1\",\"a\":null}", FlatJson.Write(Members("b", "1", "a", null)));
        assertEquals("{\"q\":\"\\\"\\\\\\n\\u0001\u00e9\uD83D\uDD2B\"}",
                     FlatJson.Write(Members("q", "\"\\\n\u0001\u00e9\uD83D\uDD2B")));
    }

    @Test
    public void ReadsWhatTheAppWritesAndWhatItWritesBack() {
        String[][] cases = {
            {"{}"},
            {" { \"name\" : \"GunView\" } ", "name", "GunView"},
            {"{\"b\":\"1\",\"a\":\"2\"}", "b", "1", "a", "2"},
            {"{\"a\":null}", "a", null},
            {"{\"e\":\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\"}", "e", "\"\\/\b\f\n\r\t\u00e9"},
        };
        for (String[] c : cases) {
            String[] pairs = java.util.Arrays.copyOfRange(c, 1, c.length);
            assertEquals(c[0], Members(pairs), FlatJson.Read(c[0]));
            assertEquals(c[0], Members(pairs), FlatJson.Read(FlatJson.Write(Members(pairs))));
        }
    }

    @Test
    public void AnythingButAFlatObjectOfTextsIsNoObject() {
        String[] cases = {
            null, "", "[]", "\"a\"", "{", "{\"a\"}", "{\"a\":1}", "{\"a\":{\"b\":\"c\"}}",
            "{\"a\":\"b\",}", "{\"a\":\"b\"} x", "{\"a\":\"\\x\"}", "{\"a\":\"\\u12\"}",
            "{\"a\":\"\\uzzzz\"}", "{\"a\":\"line\nbreak\"}", "{\"a\":\"open}",
        };
        for (String c : cases) {
            assertNull(String.valueOf(c), FlatJson.Read(c));
        }
    }
}
