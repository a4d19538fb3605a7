package com.vorn.gunsim;

import android.Manifest;
import android.content.Intent;
import android.content.res.AssetManager;
import android.os.Build;
import android.os.Bundle;
import android.util.Log;
import com.vorn.lib.AndroidBridge;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.util.ArrayList;
import java.util.List;
import org.libsdl.app.SDLActivity;

/**
 * The app on SDL's activity: SDL's glue loads libgunsim.so and runs its main on SDL's thread with
 * the arguments below, and the Java layer is attached to this activity before it does.
 */
public class GunsimActivity extends SDLActivity {
    private static final String TAG = "gunsim";
    private static final String ASSETS = "gunsim";
    private static final int NOTIFICATION_REQUEST = 2;

    @Override
    protected void onCreate(Bundle savedInstanceState) {
        AndroidBridge.Attach(this);
        super.onCreate(savedInstanceState);
        if (Build.VERSION.SDK_INT >= 33) {
            requestPermissions(new String[] {Manifest.permission.POST_NOTIFICATIONS},
                               NOTIFICATION_REQUEST);
        }
    }

    @Override
    protected void onNewIntent(Intent intent) {
        super.onNewIntent(intent);
        if (intent.getDataString() != null) {
            AndroidBridge.DeliverDeepLink(intent.getDataString());
        }
    }

    @Override
    public void onRequestPermissionsResult(int requestCode, String[] permissions, int[] results) {
        super.onRequestPermissionsResult(requestCode, permissions, results);
        AndroidBridge.OnPermissionResult(requestCode, results);
    }

    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "SDL2_mixer", "SDL2_ttf", "SDL2_image",
                             "gunsim"};
    }

    @Override
    protected String[] getArguments() {
        List<String> arguments = new ArrayList<>();
        arguments.add("--bridge");
        arguments.add("java");
        arguments.add("--data-dir");
        arguments.add(getFilesDir().getAbsolutePath());
        File assets = new File(getFilesDir(), ASSETS);
        try {
            Unpack(getAssets(), ASSETS, assets);
            arguments.add("--assets");
            arguments.add(assets.getAbsolutePath());
        } catch (IOException e) {
            Log.e(TAG, "cannot unpack the assets: " + e.getMessage());
        }
        Intent intent = getIntent();
        if (intent != null && intent.getDataString() != null) {
            arguments.add("--url");
            arguments.add(intent.getDataString());
        }
        return arguments.toArray(new String[0]);
    }

    /** The app reads its assets as files; they are copied out of the APK once per version. */
    private void Unpack(AssetManager manager, String path, File target) throws IOException {
        File stamp = new File(getFilesDir(), "assets.version");
        String version;
        try {
            version = Long.toString(
                getPackageManager().getPackageInfo(getPackageName(), 0).lastUpdateTime);
        } catch (android.content.pm.PackageManager.NameNotFoundException e) {
            version = "";
        }
        if (stamp.exists() && version.equals(ReadAll(stamp))) {
            return;
        }
        Copy(manager, path, target);
        try (OutputStream out = new FileOutputStream(stamp)) {
            out.write(version.getBytes("UTF-8"));
        }
    }

    private static void Copy(AssetManager manager, String path, File target) throws IOException {
        String[] children = manager.list(path);
        if (children == null || children.length == 0) {
            try (InputStream in = manager.open(path); OutputStream out = new FileOutputStream(target)) {
                byte[] buffer = new byte[65536];
                for (int n; (n = in.read(buffer)) > 0;) {
                    out.write(buffer, 0, n);
                }
            }
            return;
        }
        if (!target.isDirectory() && !target.mkdirs()) {
            throw new IOException("cannot create " + target);
        }
        for (String child : children) {
            Copy(manager, path + "/" + child, new File(target, child));
        }
    }

    private static String ReadAll(File file) throws IOException {
        try (InputStream in = new java.io.FileInputStream(file)) {
            byte[] bytes = new byte[(int) file.length()];
            int read = in.read(bytes);
            return new String(bytes, 0, Math.max(read, 0), "UTF-8");
        }
    }
}
